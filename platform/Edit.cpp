/*
 * Holds a text and copies its selected part, leaving the clipboard as it is when that is empty.
 */
#include "Edit.h"

#include <QClipboard>
#include <QGuiApplication>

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
        QGuiApplication::clipboard()->setText(text);
}
