#include "PickSession.h"

#include "../desktop/ScreenPicker.h"
#include "../window/Refusal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

TPickSession::TPickSession(QWidget *Form, TColorHost &Host)
    : QObject(Form)
    , form(Form)
    , host(Host)
    , picker(new TScreenPicker(this))
{
    form->installEventFilter(this);
    connect(picker, &TScreenPicker::Hovered, this, [this](TColor Color) {
        if (!previewed) {
            beforePreview = host.Shown_Colors().RGB;
            beforeDrawn = host.Drawn_Color();
        }
        previewed = true;
        host.Set_Color(Color);
    });
    connect(picker, &TScreenPicker::Picked, this, [this](TColor Color) {
        previewed = false;
        host.Set_Color(Color);
    });
    connect(picker, &TScreenPicker::Cancelled, this, [this] {
        // A translucent colour comes back with its alpha.
        if (previewed && beforeDrawn)
            host.Set_Drawn_Color(*beforeDrawn);
        else if (previewed)
            host.Set_Color(beforePreview);
        previewed = false;
    });
    connect(picker, &TScreenPicker::Refused, this, [this](const QString &Why) {
        //: shown briefly over the window; %1 is why, a clause without a
        //: capital or a full stop
        Show_Refusal(form, tr("No pick from the screen: %1").arg(Why), true);
    });
}

QString TPickSession::Why_No_Pick() const
{
    if (picker->Available())
        return {};
    if (!picker->Known())
        //: why picking is not offered yet, shown as a tooltip
        return tr("waiting for the desktop portal to answer");
    return picker->Why_No_Pick();
}

void TPickSession::Follow(QAbstractButton *Pick)
{
    const auto follow = [this, Pick] {
        const QString whyNot = Why_No_Pick();
        Pick->setEnabled(whyNot.isEmpty());
        Pick->setToolTip(whyNot.left(1).toUpper() + whyNot.mid(1));
    };
    follow();
    connect(picker, &TScreenPicker::Answered, Pick, follow);
}

void TPickSession::Start()
{
    picker->Start(form->windowHandle());
}

bool TPickSession::eventFilter(QObject *watched, QEvent *event)
{
    // The pick was asked from this window: it ends with it.
    if (watched == form
        && (event->type() == QEvent::Hide || (event->type() == QEvent::WindowStateChange && form->isMinimized())))
        picker->Cancel();
    return false;
}
