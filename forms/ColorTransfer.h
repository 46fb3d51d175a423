#pragma once

#include "../colour/ColorArithmetic.h"

#include <QObject>
#include <QPoint>

class QMenu;
class TForm_Main;
class TImage;
class TScreenPicker;

// Colours in and out of the main window beyond its Copy buttons:
//   Ctrl+V / Shift+Insert  the clipboard's colour, if it holds one
//   a drop                 a dragged colour (application/x-color) or colour text
//   a drag from a panel    its colour and its code
//   a panel's menu         Copy in three forms, Paste, Pick from the screen
//                          (Shift+F10 or the Menu key: the RGB panel's)
// A colour that comes in is set as a colour button sets it: Set_Color, one
// update; text that is no colour changes nothing and beeps.
class TColorTransfer : public QObject
{
    Q_OBJECT

public:
    explicit TColorTransfer(TForm_Main *Form);

    // The panel's menu, filled for its current colour (for tests, too).
    QMenu *PanelMenu(TImage *Panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paste();
    bool setFromText(const QString &text);
    void startDrag(TImage *panel);
    void showMenu(TImage *panel, const QPoint &globalPos);
    void pick();
    TColor colourOf(TImage *panel) const;

    TForm_Main *form;
    TScreenPicker *picker;
    QPoint pressedAt;
    TColor beforePicking = 0;
    bool previewed = false;
    bool dragTakesColour = false;
};
