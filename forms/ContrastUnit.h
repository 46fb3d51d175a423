#pragma once

// The Contrast window: a text colour on a background, the WCAG 2.2 ratio
// between them with its five verdicts, APCA's Lc beside it, and the
// nearest text colours that reach 4.5:1 and 7:1.
//
//   paste, drop, a pick, "Use main colour", Swap, Apply ─> Set_Colors
//   Set_Colors ─> swatches, codes, samples, figures, suggestions
//
// Each colour comes in as the main window's does, through a TColorIn and
// a TPickSession of its own working on that colour; codes go to the
// clipboard the way the main window copies them.

#include "ColorHost.h"

#include "../colour/ColorArithmetic.h"

#include "ui_ContrastUnit.h"

#include <QDialog>

#include <memory>
#include <optional>

class TColorIn;
class TPickSession;

class TForm_Contrast : public QDialog, public Ui::TForm_Contrast
{
    Q_OBJECT

public:
    // Main: the main window, whose colour "Use main colour" takes and
    // through which codes are copied.
    TForm_Contrast(QWidget *parent, TColorHost &Main);
    ~TForm_Contrast() override;

    // Shows the window with Text as the text colour and the background it
    // had last (white at first).
    void Open(TColor Text);
    void Set_Colors(TColor Text, TColor Background);
    TColor Text_Color() const { return text; }
    TColor Background_Color() const { return background; }

private:
    class TSide;

    void Update_All();
    static QString verdictText(bool passes, const char *what);
    void showSuggestion(double threshold, QFrame *swatch, QLabel *label, QPushButton *apply, QPushButton *copy,
                        std::optional<TColor> &kept);

    TColorHost &main;
    TColor text = clBlack;
    TColor background = clWhite;
    std::optional<TColor> suggestAA;
    std::optional<TColor> suggestAAA;
    std::unique_ptr<TSide> textSide;
    std::unique_ptr<TSide> backgroundSide;
    TColorIn *textIn = nullptr;
    TColorIn *backgroundIn = nullptr;
    TPickSession *textPick = nullptr;
    TPickSession *backgroundPick = nullptr;
};
