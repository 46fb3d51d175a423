#pragma once

#include "../../colour/ColorArithmetic.h"

#include <QObject>
#include <QVariantMap>
#include <QString>

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot,
// version 2 or later), where the desktop draws windows that the program
// cannot read itself.  Nothing here waits on the bus: whether the picker
// exists is learnt in the background, and a pick is answered by a signal.
class TPortalRequest;

class TColorPortal : public QObject
{
    Q_OBJECT

public:
    explicit TColorPortal(QObject *Parent);
    // A pick still open is closed: the desktop's picker goes with the program.
    ~TColorPortal() override;

    // Whether the portal has said it offers a colour picker; false until
    // it has answered.
    bool Available() const { return available; }
    // Whether the portal has answered that question (or there is no bus).
    bool Known() const { return known; }
    // Where it is not available, what is missing, in a few words.
    QString Why_No_Pick() const { return whyNoPick; }
    // Asks the portal to pick; a pick still pending is closed first.
    // Answers with Picked, Cancelled or Failed, once per pick.
    // ParentWindow is the portal's window identifier ("x11:2a00004"), or
    // empty.
    void Pick(const QString &ParentWindow);

Q_SIGNALS:
    void Answered(bool Available);
    void Picked(TColor Color);
    void Cancelled();
    void Failed(const QString &Why);

private:
    void askVersion();
    void drop(TPortalRequest *&Request);
    void dropAll();
    void currentAnswered(unsigned Response, const QVariantMap &Results);
    void supersededAnswered(unsigned Response, const QVariantMap &Results);
    void answer(unsigned Response, const QVariantMap &Results);

    bool available = false;
    bool known = false;
    QString whyNoPick;
    // The pick that waits for its answer.
    TPortalRequest *current = nullptr;
    // The pick that the current one closed: a desktop whose picker stays
    // up (GNOME) fails the new pick at once and answers this one instead.
    TPortalRequest *superseded = nullptr;
    bool currentFailedForSuperseded = false;
};
