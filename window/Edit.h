#pragma once

#include <QString>
#include <QWidget>

// An edit field reduced to what the main window's hidden one does: it
// holds a text, selects it, and copies the selection to the clipboard as
// plain text, as a line edit does.  It is never shown and lays nothing
// out: a line edit lays its text out in its font as soon as it exists.
class TEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit TEdit(QWidget *parent = nullptr);

    QString text() const { return content; }
    // Clears the selection, as a line edit's does.
    void setText(const QString &Text);
    void selectAll() { selected = true; }
    QString selectedText() const { return selected ? content : QString(); }
    // Nothing happens when nothing is selected.
    void copy() const;

private:
    QString content;
    bool selected = false;
};
