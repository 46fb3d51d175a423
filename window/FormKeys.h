#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// The keyboard as the window was designed for: the first control in
// keyboard order starts with the focus, and Escape in a dialog presses its
// cancel button (the one whose description sets Cancel), or nothing.
class TFormKeys : public QObject
{
public:
    explicit TFormKeys(QWidget *Form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusFirstControl();
    QAbstractButton *cancelButton() const;

    QWidget *form;
    bool shown = false;
};
