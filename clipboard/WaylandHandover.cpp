/*
 * Passes the copied text to the helper while Qt still owns the clipboard, and returns what the
 * helper answers.
 */
#include "WaylandHandover.h"

#include "KeeperProcess.h"

#include "../desktop/wayland/ClipboardMark.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

TKeeping Hand_Over_On_Wayland()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text();
    // Empty text stops here too: the helper would end on it without an answer.
    if (!clipboard->ownsClipboard() || text.isEmpty())
        return {};
    // The helper takes over only the selection that carries our mark.
    const QString mark = QString::fromStdString(Clipboard_Mark(QCoreApplication::applicationPid()));
    return Run_Keeper({QStringLiteral("wayland"), mark}, text.toUtf8());
}
