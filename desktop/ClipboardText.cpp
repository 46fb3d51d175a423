#include "ClipboardText.h"

#include "wayland/ClipboardMark.h"
#include "session/Session.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

void Copy_Text_To_Clipboard(const QString &Text)
{
    auto *mime = new QMimeData;
    mime->setText(Text);
    // Through XWayland too: the compositor's bridge carries the format over,
    // and the clipboard's helper finds the copy on the Wayland side by it.
    if (Wayland_Session())
        mime->setData(QString::fromStdString(Clipboard_Mark(QCoreApplication::applicationPid())), QByteArray());
    QGuiApplication::clipboard()->setMimeData(mime);
}
