/*
 * Turns three channel positions into two colours, the exact one and its nearest safe one, and
 * shows both as codes and painted panels. Set_Color writes the positions and Update_All derives
 * the rest from them, so other code reads colours and codes left by the last update. The
 * constructor builds the widgets, runs a first update, then attaches the helpers for incoming,
 * picked and outgoing colours.
 */
#include "Quorvel_ColorUnit.h"

#include "AboutUnit.h"
#include "ColorIn.h"
#include "ColorOut.h"
#include "ContrastUnit.h"
#include "PickSession.h"

#include "../painter/ColorPanel.h"
#include "../platform/Fonts.h"
#include "../window/Form.h"

#include <QContextMenuEvent>
#include <QShortcut>

TForm_Main *Form_Main = nullptr;

TForm_Main::TForm_Main(QWidget *parent)
    : QWidget(parent)
{
    {
        const TDescribedFonts fonts(this);
        setupUi(this);
    }
    Apply_Form_Settings(this);
    // Sharp again on a screen of another pixel ratio.
    for (TImage *panel : {Image_RGB, Image_Safe})
        connect(panel, &TImage::BitmapRemade, this, &TForm_Main::Update_All);
    // colourIn, pickSession and colourOut are still null during this first update, so Update_All
    // must not rely on them.
    FormCreate();

    colourIn = new TColorIn(this, *this, {Image_RGB, Image_Safe});
    pickSession = new TPickSession(this, *this);
    colourOut = new TColorOut(this, *this, Image_RGB, Image_Safe,
                              {[this] { colourIn->Paste(); }, [this] { pickSession->Start(); },
                               [this] { return pickSession->Why_No_Pick(); },
                               [this](TColor Color) { Show_Contrast(Color); }});
    auto *contrastKey = new QShortcut(QKeySequence(Contrast_Shortcut), this);
    connect(contrastKey, &QShortcut::activated, this, [this] { Show_Contrast(Color_RGB); });
}

void TForm_Main::Show_Contrast(TColor Text)
{
    // The window is kept after its first use, so later calls reuse it together with the background
    // it had.
    if (!contrast)
        contrast = new TForm_Contrast(this, *this);
    contrast->Open(Text);
}

void TForm_Main::FormCreate()
{
    Updating = false;
    Update_All();
}

void TForm_Main::Update_All()
{
    if (Updating)
        return;
    Updating = true;

    int R = ScrollBar_Red->value();
    int G = ScrollBar_Green->value();
    int B = ScrollBar_Blue->value();

    Label_Red->setText(QLatin1String("  ") + QString::number(R));
    Label_Green->setText(QLatin1String("  ") + QString::number(G));
    Label_Blue->setText(QLatin1String("  ") + QString::number(B));

    Color_RGB = Pack_Color(R, G, B);
    Code_RGB = Color_Code_Text(R, G, B);

    // Each call overwrites its channel in place, so Color_RGB and Code_RGB have to be taken before
    // this point.
    Nearest_Safe_Value(R);
    Nearest_Safe_Value(G);
    Nearest_Safe_Value(B);
    Color_Safe = Pack_Color(R, G, B);
    Code_Safe = Color_Code_Text(R, G, B);

    Draw_Color_Panel(*Image_RGB, Color_RGB, Code_RGB);
    Draw_Color_Panel(*Image_Safe, Color_Safe, Code_Safe);

    Updating = false;
    // The guard is already down here, so a slot that sets a colour gets a full update of its own.
    Q_EMIT Updated();
}

TColorHost::TShown TForm_Main::Shown_Colors() const
{
    return {Color_RGB, Color_Safe};
}

void TForm_Main::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        colourOut->Show_Keyboard_Menu();
    else
        QWidget::contextMenuEvent(event);
}

void TForm_Main::Copy_Text(const QString &Code)
{
    // copy() takes only selected text, hence selectAll() first.
    Edit_Temp->setText(Code);
    Edit_Temp->selectAll();
    Edit_Temp->copy();
}

void TForm_Main::BitBtn_Copy_RGBClick()
{
    Copy_Text(Code_RGB);
}

void TForm_Main::BitBtn_Copy_SafeClick()
{
    Copy_Text(Code_Safe);
}

void TForm_Main::BitBtn_CloseClick()
{
    close();
}

void TForm_Main::KivColorButtons1Change()
{
    Set_Color(KivColorButtons1->LastColor());
}

void TForm_Main::Set_Color(TColor Color)
{
    Updating = true;
    const TChannels C = Unpack_Color(Color);
    ScrollBar_Blue->setValue(C.Blue);
    ScrollBar_Green->setValue(C.Green);
    ScrollBar_Red->setValue(C.Red);
    Updating = false;
    // Called directly because setValue() signals nothing for an unchanged position, and signals
    // sent under the guard were ignored.
    Update_All();
}

void TForm_Main::BitBtn_AboutClick()
{
    // Made on first use, since most runs never show it; a dialog of the
    // main window, so desktops float it over this one.  Modal: its own loop
    // runs inside this handler.
    if (!Form_About)
        Form_About = new TForm_About(this);
    Form_About->exec();
}
