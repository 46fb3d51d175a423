#pragma once

#include <QObject>

#include <memory>

class QWidget;
class TModalMark;

// A window shown modally on Wayland is told to the compositor as a modal
// dialog of its parent, once Qt has made its Wayland window at a showing:
// Qt 6.4 says only that it has a parent.
class TFormModal : public QObject
{
public:
    explicit TFormModal(QWidget *Form);
    ~TFormModal() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *form;
    std::unique_ptr<TModalMark> mark;
};
