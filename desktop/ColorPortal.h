#pragma once

#include "../colour/ColorArithmetic.h"

#include <QObject>
#include <QString>

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot,
// version 2 or later), where the desktop draws windows that the program
// cannot read itself.  Nothing here waits on the bus: whether the picker
// exists is learnt in the background, and a pick is answered by a signal.
class TColorPortal : public QObject
{
    Q_OBJECT

public:
    explicit TColorPortal(QObject *Parent);

    // Whether the portal has said it offers a colour picker; false until
    // it has answered.
    bool Available() const { return available; }
    // Whether the portal has answered that question (or there is no bus).
    bool Known() const { return known; }
    // Asks the portal to pick; a pick still pending is closed first.
    // Answers with Picked or Cancelled, once per pick.  ParentWindow is
    // the portal's window identifier ("x11:2a00004"), or empty.
    void Pick(const QString &ParentWindow);

Q_SIGNALS:
    void Answered(bool Available);
    void Picked(TColor Color);
    void Cancelled();

private:
    void askVersion();
    void listen(const QString &path);
    void forget();
    void closePending();
    bool response(uint code, const QVariantMap &results);

    bool available = false;
    bool known = false;
    // The request object of the pick still pending, or empty.
    QString pending;
    QObject *receiver = nullptr;
};
