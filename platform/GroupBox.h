#pragma once

#include <QGroupBox>

// A group box drawn the same in every style: an etched frame whose top line
// runs through the middle of the caption, and the caption 8 pixels in,
// drawn over the line on the window's background.  The window descriptions
// place their controls for this look.
class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TGroupBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
