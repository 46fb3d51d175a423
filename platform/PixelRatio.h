#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

class QWidget;

// Tells a widget when the screen its window stands on changes, so that
// what it drew for one pixel ratio can be made again for another.  Changed
// runs on every such change; the widget compares its pixel ratio itself.
class TPixelRatioWatch : public QObject
{
public:
    TPixelRatioWatch(QWidget *Widget, std::function<void()> Changed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *widget;
    std::function<void()> changed;
    QPointer<QWindow> window;
};
