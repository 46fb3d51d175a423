/*
 * Decides who gets Enter, and works out the text colour again when the background or the
 * application's palette changes.
 */
#include "Memo.h"

#include "Palette.h"

#include <QApplication>
#include <QKeyEvent>

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    // The desktop's palette changes reach the application, not a widget
    // whose colours are all its own.
    qApp->installEventFilter(this);
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && wantReturns && isReadOnly()) {
        event->accept();
        return;
    }
    // An ignored key event goes on to the parent widget, where a dialog can press its default
    // button.
    if (isReturn && !wantReturns) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::SetColor(const QString &Name)
{
    color = Name;
    Set_Palette_Color(this, QPalette::Base, Name);
    // Reads the background back from the palette, so it must come after the line above.
    Keep_Text_Readable(this, QPalette::Base, QPalette::Text);
}

bool TMemo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !color.isEmpty())
        Keep_Text_Readable(this, QPalette::Base, QPalette::Text);
    return QPlainTextEdit::eventFilter(watched, event);
}
