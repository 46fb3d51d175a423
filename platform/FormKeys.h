#pragma once

#include <QObject>

class QWidget;

// The keyboard as the window was designed for: the first control in
// keyboard order starts with the focus, and a dialog without a cancel
// button is not closed by Escape.
class TFormKeys : public QObject
{
public:
    explicit TFormKeys(QWidget *Form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusFirstControl();

    QWidget *form;
    bool shown = false;
};
