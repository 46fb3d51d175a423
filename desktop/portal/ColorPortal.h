#pragma once

#include "../../colour/ColorArithmetic.h"

#include <QList>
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
    bool Available() const { return offer == TOffer::Offered; }
    // Whether the portal has answered that question (or there is no bus).
    bool Known() const { return offer != TOffer::Asking; }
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
    enum class TOffer { Asking, Offered, Missing };

    void askVersion();
    void dropAll();
    void answered(TPortalRequest *Request, unsigned Response, const QVariantMap &Results);
    void answer(unsigned Response, const QVariantMap &Results);

    TOffer offer = TOffer::Asking;
    QString whyNoPick; // where Missing
    // The picks asked and not yet answered, oldest first.  The user waits
    // on the last one; the one before it was closed by it.  A desktop
    // whose picker stays up (GNOME) fails the new pick at once and answers
    // the old one instead: a last pick failed so hands the wait back to
    // the one before it, and an answer of any other than the last is no
    // pick of the user's.  None is kept open behind those two.
    QList<TPortalRequest *> open;
};
