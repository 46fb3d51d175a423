#include "PixelRatio.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

TPixelRatioWatch::TPixelRatioWatch(QWidget *Widget, std::function<void()> Changed)
    : QObject(Widget)
    , widget(Widget)
    , changed(std::move(Changed))
{
    widget->installEventFilter(this);
}

bool TPixelRatioWatch::eventFilter(QObject *watched, QEvent *event)
{
    // The native window exists from the first showing on, and may be
    // another after the widget moves to another window.
    if (watched == widget && event->type() == QEvent::Show) {
        QWindow *now = widget->window()->windowHandle();
        if (now != window) {
            if (window)
                disconnect(window, &QWindow::screenChanged, this, nullptr);
            window = now;
            if (window)
                connect(window, &QWindow::screenChanged, this, [this] { changed(); });
        }
        changed();
    }
    return false;
}
