#pragma once

#include <QScrollBar>

// A scroll bar that behaves the same on every desktop: a click beside the
// thumb pages by the page step (some styles jump to the click instead), the
// arrow keys move the thumb the way they point, Page Up/Down page, Home/End
// go to the ends, and it takes the focus by Tab and by click.
class TScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit TScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
