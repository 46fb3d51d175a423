#pragma once

#include <QObject>

class QWidget;

// A window of fixed size is never maximised or made full screen.  A frame
// the window system draws leaves those out by itself; the one Qt draws on
// Wayland (GNOME, weston) always shows a maximize button, so what it asks
// for is taken back, and what a compositor does by itself undone.
class TFormFixedState : public QObject
{
public:
    explicit TFormFixedState(QWidget *Form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stateAsked(Qt::WindowState State);

    QWidget *form;
    bool leaving = false;
    bool returning = false;
};
