#include "Refusal.h"

#include "../desktop/session/Session.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int shownMs = 4000;
constexpr int margin = 8;

// What a user may want to press or read while the sign shows: the
// window's controls that take a click or the focus.
QList<QRect> controlsOf(QWidget *window, const QWidget *sign)
{
    QList<QRect> rects;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w == sign || !w->isVisible() || !(w->focusPolicy() & Qt::ClickFocus))
            continue;
        rects.append(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
    return rects;
}

// The top of the sign: the lowest place where it covers no control, or
// the foot of the window where there is none.
int signTop(QWidget *window, const QWidget *sign, int width, int height)
{
    const QList<QRect> controls = controlsOf(window, sign);
    const int foot = window->height() - height - margin;
    for (int top = foot; top >= margin; --top) {
        const QRect band(margin, top, width, height);
        if (std::none_of(controls.begin(), controls.end(), [&](const QRect &r) { return r.intersects(band); }))
            return top;
    }
    return foot;
}

} // namespace

void Show_Refusal(QWidget *Window, const QString &Why, bool Always)
{
    if (Platform_Has_Bell())
        QApplication::beep();
    if ((Platform_Has_Bell() && !Always) || !Window)
        return;
    QWidget *window = Window->window();
    auto *sign = window->findChild<QLabel *>(QStringLiteral("Refusal_Sign"), Qt::FindDirectChildrenOnly);
    if (!sign) {
        sign = new QLabel(window);
        sign->setObjectName(QStringLiteral("Refusal_Sign"));
        sign->setAutoFillBackground(true);
        sign->setFrameShape(QFrame::Box);
        sign->setMargin(4);
        sign->setWordWrap(true);
        sign->setForegroundRole(QPalette::ToolTipText);
        sign->setBackgroundRole(QPalette::ToolTipBase);
        // Over the controls, but no hindrance to them.
        sign->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *hide = new QTimer(sign);
        hide->setObjectName(QStringLiteral("Refusal_Timer"));
        hide->setSingleShot(true);
        hide->setInterval(shownMs);
        QObject::connect(hide, &QTimer::timeout, sign, &QWidget::hide);
    }
    sign->setText(Why);
    sign->setAccessibleName(Why);
    const int width = window->width() - 2 * margin;
    const int height = sign->heightForWidth(width);
    sign->setGeometry(margin, signTop(window, sign, width, height), width, height);
    sign->raise();
    sign->show();
    sign->findChild<QTimer *>(QStringLiteral("Refusal_Timer"))->start();
    QAccessibleEvent alert(sign, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

bool Refusal_Rings()
{
    return Platform_Has_Bell();
}
