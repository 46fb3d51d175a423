#include "Refusal.h"

#include "../desktop/session/Session.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int shownMs = 4000;
constexpr int margin = 8;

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
    sign->setGeometry(margin, window->height() - height - margin, width, height);
    sign->raise();
    sign->show();
    sign->findChild<QTimer *>(QStringLiteral("Refusal_Timer"))->start();
    QAccessibleEvent alert(sign, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
