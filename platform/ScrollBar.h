#pragma once

#include <QScrollBar>

// A scroll bar that behaves the same on every desktop: a click beside the
// thumb pages by the page step (some styles jump to the click instead), the
// arrow keys move the thumb the way they point, Page Up/Down page, Home/End
// go to the ends, and it takes the focus by Tab and by click.  A wheel notch
// is one small step, or one page with Shift or Ctrl held, down and right
// towards the maximum.  Keyboard focus shows as a dotted rectangle on the
// thumb, whatever the style.  The Menu key is left to the window; the
// mouse's context menu is the bar's own.
class TScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit TScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Eighths of a degree turned but not yet a whole notch (fine-grained wheels).
    int wheelRest = 0;
};
