#pragma once

// The Contrast window: a text colour on a background, either translucent,
// over what lies beneath (white unless set), seen with a chosen vision;
// the WCAG 2.2 ratio of the colours shown with its five verdicts, APCA's
// Lc beside it, the ratio for each vision of the table, and the nearest
// text colours that reach 4.5:1 and 7:1, their alpha kept.
//
//   paste, drop, a pick, typing, "Use main colour", Swap, Apply ─> Set_Drawn
//   Set_Drawn, Beneath, the vision ─> swatches, codes, samples, figures,
//   table, suggestions
//
// Each colour comes in as the main window's does, through a TColorIn and
// a TPickSession of its own working on that colour; codes go to the
// clipboard the way the main window copies them.

#include "ColorHost.h"

#include "../colour/ColorArithmetic.h"
#include "../colour/ShownContrast.h"

#include "ui_ContrastUnit.h"

#include <QDialog>
#include <QMap>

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
    // Opaque colours, as the main window and the buttons give them.
    void Set_Colors(TColor Text, TColor Background);
    // Colours as a page draws them, translucent or not.
    void Set_Drawn(TDrawnColor Text, TDrawnColor Background);
    // The 8-bit colours, before their alpha.
    TColor Text_Color() const;
    TColor Background_Color() const;
    const TContrastScene &Scene() const { return scene; }

private:
    class TSide;

    void Update_All();
    void showColours(const TShownPair &shown);
    void showFigures(const TShownPair &shown);
    void showVisions();
    static QString verdictText(bool passes, const char *threshold);
    void showSuggestion(double threshold, QFrame *swatch, QLabel *label, QPushButton *apply, QPushButton *copy,
                        std::optional<TColor> &kept);
    void readEdit(QLineEdit *edit);
    void chooseVision();
    void fixSizes();

    TColorHost &main;
    TContrastScene scene;
    std::optional<TColor> suggestAA;
    std::optional<TColor> suggestAAA;
    std::unique_ptr<TSide> textSide;
    std::unique_ptr<TSide> backgroundSide;
    TColorIn *textIn = nullptr;
    TColorIn *backgroundIn = nullptr;
    TPickSession *textPick = nullptr;
    TPickSession *backgroundPick = nullptr;
    // The mark of a field whose text is no colour the window can use.
    QMap<QLineEdit *, QAction *> marks;
    // The field being typed into, which keeps the user's text.
    QLineEdit *typingIn = nullptr;
};
