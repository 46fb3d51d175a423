#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

// Opens a panel's menu as a right click on it does, and gives it, shown.
inline QMenu *Open_Panel_Menu(QWidget *Window, QWidget *Panel)
{
    const QPoint middle = Panel->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, middle, Panel->mapToGlobal(middle));
    QApplication::sendEvent(Panel, &click);
    const QList<QMenu *> menus = Window->findChildren<QMenu *>(QStringLiteral("PanelMenu"));
    return menus.isEmpty() || !menus.last()->isVisible() ? nullptr : menus.last();
}
