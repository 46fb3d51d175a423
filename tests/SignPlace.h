#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QStringList>
#include <QWidget>

// The buttons and scroll bars of Window that Sign covers, by name: where
// a user would press while the sign shows.
inline QStringList Controls_Covered(QWidget *Window, const QWidget *Sign)
{
    const QRect sign(Sign->mapTo(Window, QPoint(0, 0)), Sign->size());
    QStringList covered;
    for (QWidget *w : Window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)))
            continue;
        if (QRect(w->mapTo(Window, QPoint(0, 0)), w->size()).intersects(sign))
            covered << w->objectName();
    }
    return covered;
}
