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
    if (Qt_Platform() == TQtPlatform::Wayland)
        mime->setData(QString::fromStdString(Clipboard_Mark(QCoreApplication::applicationPid())), QByteArray());
    QGuiApplication::clipboard()->setMimeData(mime);
}
