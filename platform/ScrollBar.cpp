#include "ScrollBar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class PagingStyle : public QProxyStyle
{
public:
    // A proxy owns its base, so it gets its own copy of the application's style.
    explicit PagingStyle(const QString &base)
        : QProxyStyle(QStyleFactory::create(base))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return false;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for all the bars, kept by the application, and another should the
// application's style change.
QStyle *pagingStyle()
{
    const QString base = QApplication::style()->name();
    const QString name = QStringLiteral("TScrollBar paging ") + base;
    if (auto *style = qApp->findChild<PagingStyle *>(name, Qt::FindDirectChildrenOnly))
        return style;
    auto *style = new PagingStyle(base);
    style->setObjectName(name);
    style->setParent(qApp);
    return style;
}

} // namespace

TScrollBar::TScrollBar(QWidget *parent)
    : QScrollBar(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Opaque, so that moving the thumb repaints the bar alone and not the
    // group box behind it; the fill is the background the bar stands on.
    setAutoFillBackground(true);
    setStyle(pagingStyle());
}

void TScrollBar::keyPressEvent(QKeyEvent *event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

void TScrollBar::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (event->inverted())
        delta = -delta;
    wheelRest += delta;
    const bool page = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
    // Turning the wheel towards the user, or to the right, moves towards the maximum.
    while (wheelRest <= -notch || wheelRest >= notch) {
        const bool towardsMaximum = wheelRest < 0;
        wheelRest += towardsMaximum ? notch : -notch;
        if (page)
            triggerAction(towardsMaximum ? SliderPageStepAdd : SliderPageStepSub);
        else
            triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
    }
    event->accept();
}

void TScrollBar::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    QScrollBar::contextMenuEvent(event);
}

void TScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const QRect mark = thumb.adjusted(3, 3, -4, -4);
    if (mark.width() < 2 || mark.height() < 2)
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(mark);
}
