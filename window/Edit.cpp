/*
 * Keeps one text and one flag for the whole of it, so a copy takes everything or nothing.
 */
#include "Edit.h"

#include "../desktop/ClipboardText.h"

TEdit::TEdit(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TEdit::setText(const QString &Text)
{
    content = Text;
    selected = false;
}

void TEdit::copy() const
{
    const QString text = selectedText();
    if (!text.isEmpty())
        Copy_Text_To_Clipboard(text);
}
