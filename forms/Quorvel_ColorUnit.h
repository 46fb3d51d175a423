#pragma once

// The main window.  Everything it shows follows from the three channel
// scroll bars, whose positions are the only copy of the channels:
//
//   scroll bar moved ─> Update_All ─> read-outs, Color_RGB / Code_RGB,
//                       nearest safe colour, Color_Safe / Code_Safe,
//                       Draw_Color_Panel for both panels
//   colour button    ─> KivColorButtons1Change: Updating up, blue, green and
//                       red moved (each Update_All they set off returns at
//                       once), Updating down, one Update_All
//   Copy             ─> Code_RGB or Code_Safe through Edit_Temp to the clipboard
//   paste, drop      ─> TColorIn  ─┐
//   pick from screen ─> TPickSession ─> Set_Color, the colour buttons' path
//   drags, the panels' menu ─> TColorOut: the colours shown, Copy_Text
//   Ctrl+T, the menu's Contrast ─> TForm_Contrast, the RGB colour its text
//
// Updating is the guard that keeps Update_All from running inside itself.
// The three classes of colour traffic see the window only as a TColorHost.

#include "ColorHost.h"

#include "../colour/ColorArithmetic.h"

#include "ui_Quorvel_ColorUnit.h"

#include <QString>
#include <QWidget>

class TColorIn;
class TColorOut;
class TForm_Contrast;
class TPickSession;

class TForm_Main : public QWidget, public Ui::TForm_Main, public TColorHost
{
    Q_OBJECT

public:
    explicit TForm_Main(QWidget *parent = nullptr);

    TColor Color_RGB = 0;
    TColor Color_Safe = 0;
    QString Code_RGB;
    QString Code_Safe;
    bool Updating = false;

public Q_SLOTS:
    void FormCreate();
    void Update_All();
    void BitBtn_Copy_RGBClick();
    void BitBtn_Copy_SafeClick();
    void BitBtn_CloseClick();
    void KivColorButtons1Change();
    void BitBtn_AboutClick();
    // Opens the Contrast window, Text its text colour.
    void Show_Contrast(TColor Text);

public:
    // Sets all three channels with one update, as a colour button does.
    void Set_Color(TColor Color) override;
    TShown Shown_Colors() const override;
    // Puts Text on the clipboard the way Copy does, through Edit_Temp.
    void Copy_Text(const QString &Text) override;

Q_SIGNALS:
    // Emitted at the end of every full update.
    void Updated();

protected:
    // The Menu key on a control that shows no menu of its own for it.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    TColorIn *colourIn = nullptr;
    TPickSession *pickSession = nullptr;
    TColorOut *colourOut = nullptr;
    TForm_Contrast *contrast = nullptr; // made on first use
};

extern TForm_Main *Form_Main;
