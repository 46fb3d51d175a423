#pragma once

#include <QObject>

class QWidget;

// A window shown modally on Wayland is told to the compositor as a modal
// dialog of its parent, at each showing, once Qt has made its Wayland
// window: Qt 6.4 says only that it has a parent.
class TFormModal : public QObject
{
public:
    explicit TFormModal(QWidget *Form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *form;
};
