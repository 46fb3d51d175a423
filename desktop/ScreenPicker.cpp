#include "ScreenPicker.h"

#include "ColorPortal.h"
#include "Session.h"

#include "../colour/QtColor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

TScreenPicker::TScreenPicker(QWidget *Grabber)
    : QObject(Grabber)
    , grabber(Grabber)
    , portal(new TColorPortal(this))
{
    // Moves outside the window do not always arrive as events while the
    // pointer is grabbed: follow the pointer itself as well.
    tracking.setInterval(30);
    connect(&tracking, &QTimer::timeout, this, &TScreenPicker::follow);
    connect(portal, &TColorPortal::Picked, this, [this](TColor Color) {
        picking = false;
        Q_EMIT Picked(Color);
    });
    connect(portal, &TColorPortal::Cancelled, this, [this] {
        picking = false;
        Q_EMIT Cancelled();
    });
}

bool TScreenPicker::Available() const
{
    if (X11_Connection())
        return true;
    return On_Wayland() && TColorPortal::Available();
}

void TScreenPicker::Start()
{
    if (picking || !Available())
        return;
    picking = true;
    if (X11_Connection())
        startOnX11();
    else
        portal->Pick();
}

void TScreenPicker::startOnX11()
{
    grabber->installEventFilter(this);
    grabber->grabMouse(Qt::CrossCursor);
    grabber->grabKeyboard();
    lastPosition = QPoint(-1, -1);
    tracking.start();
    follow();
}

void TScreenPicker::follow()
{
    const QPoint position = QCursor::pos();
    if (position == lastPosition)
        return;
    lastPosition = position;
    Q_EMIT Hovered(colourAt(position));
}

TColor TScreenPicker::colourAt(const QPoint &Global) const
{
    QScreen *screen = QGuiApplication::screenAt(Global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QPixmap pixel = screen->grabWindow(0, Global.x() - area.x(), Global.y() - area.y(), 1, 1);
    return From_QColor(pixel.toImage().pixelColor(0, 0));
}

bool TScreenPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != grabber || !picking)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        follow();
        return true;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->globalPosition().toPoint();
        finish();
        if (mouse->button() == Qt::LeftButton)
            Q_EMIT Picked(colourAt(at));
        else
            Q_EMIT Cancelled();
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            finish();
            Q_EMIT Cancelled();
        }
        return true;
    default:
        return false;
    }
}

void TScreenPicker::finish()
{
    picking = false;
    tracking.stop();
    grabber->removeEventFilter(this);
    grabber->releaseMouse();
    grabber->releaseKeyboard();
}
