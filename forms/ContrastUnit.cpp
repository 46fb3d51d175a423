#include "ContrastUnit.h"

#include "ColorIn.h"
#include "PickSession.h"

#include "../colour/ColorFormats.h"
#include "../colour/ColorText.h"
#include "../colour/Contrast.h"
#include "../platform/QtColor.h"
#include "../window/Form.h"
#include "../window/Refusal.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QStyle>


// One of the two colours, as the classes that bring colours in see it.
class TForm_Contrast::TSide : public TColorHost
{
public:
    TSide(TForm_Contrast &Form, bool IsText)
        : form(Form)
        , isText(IsText)
    {
    }

    void Set_Color(TColor Color) override { Set_Drawn_Color(TDrawnColor{Srgb_Color(Color).Coords, 1}); }
    bool Takes_Translucent() const override { return true; }
    void Set_Drawn_Color(const TDrawnColor &Color) override
    {
        if (isText)
            form.Set_Drawn(Color, form.scene.Background);
        else
            form.Set_Drawn(form.scene.Text, Color);
    }
    TShown Shown_Colors() const override
    {
        const TColor c = isText ? form.Text_Color() : form.Background_Color();
        return {c, c};
    }
    std::optional<TDrawnColor> Drawn_Color() const override
    {
        return isText ? form.scene.Text : form.scene.Background;
    }
    void Copy_Text(const QString &Text) override { form.main.Copy_Text(Text); }

private:
    TForm_Contrast &form;
    bool isText;
};

namespace {

// A figure as the user's language writes it: 4.47 is 4,47 in German.
QString localized(const QString &figure)
{
    return QString(figure).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A translucent colour over a checkerboard, as Vision sees it.
void paintDrawn(QWidget *swatch, const TDrawnColor &color, const TVision &vision)
{
    constexpr int square = 6;
    QImage board(2 * square, 2 * square, QImage::Format_RGB32);
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const double below = ((x / square + y / square) % 2) ? 0.8 : 1.0;
            const TColor seen = Nearest_Levels(Seen_As(vision, Laid_Over(color, {below, below, below})));
            board.setPixelColor(x, y, To_QColor(seen));
        }
    }
    QPalette palette = swatch->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(board)));
    swatch->setPalette(palette);
}

// The code of a colour as a page writes it, its alpha with it.
QString codeOf(const TDrawnColor &color)
{
    return Write_With_Alpha(Default_Color_Format(), Nearest_Levels(color.Srgb), color.Alpha);
}

// The five verdicts: the label, the verdict it shows, the ratio it asks
// for, and what it judges, in a sentence for a screen reader.
const struct {
    QLabel *Ui::TForm_Contrast::*Label;
    bool TContrastVerdicts::*Passes;
    const char *Threshold;
    const char *What;
} verdictRows[] = {
    {&Ui::TForm_Contrast::Label_Text_AA, &TContrastVerdicts::TextAA, "4.5:1",
     QT_TRANSLATE_NOOP("TForm_Contrast", "normal text, AA (4.5:1), success criterion 1.4.3")},
    {&Ui::TForm_Contrast::Label_Text_AAA, &TContrastVerdicts::TextAAA, "7:1",
     QT_TRANSLATE_NOOP("TForm_Contrast", "normal text, AAA (7:1), success criterion 1.4.6")},
    {&Ui::TForm_Contrast::Label_Large_AA, &TContrastVerdicts::LargeAA, "3:1",
     QT_TRANSLATE_NOOP("TForm_Contrast", "large text, AA (3:1), success criterion 1.4.3")},
    {&Ui::TForm_Contrast::Label_Large_AAA, &TContrastVerdicts::LargeAAA, "4.5:1",
     QT_TRANSLATE_NOOP("TForm_Contrast", "large text, AAA (4.5:1), success criterion 1.4.6")},
    {&Ui::TForm_Contrast::Label_Graphics_AA, &TContrastVerdicts::GraphicsAA, "3:1",
     QT_TRANSLATE_NOOP("TForm_Contrast", "interface components and graphics, AA (3:1), success criterion 1.4.11")},
};

// The visions of the table, by the names the window gives them.
const struct {
    TVisionKind Kind;
    const char *Name;
} tableVisions[] = {
    {TVisionKind::Typical, QT_TRANSLATE_NOOP("TForm_Contrast", "Typical")},
    {TVisionKind::Protan, QT_TRANSLATE_NOOP("TForm_Contrast", "Protanopia")},
    {TVisionKind::Deutan, QT_TRANSLATE_NOOP("TForm_Contrast", "Deuteranopia")},
    {TVisionKind::Tritan, QT_TRANSLATE_NOOP("TForm_Contrast", "Tritanopia")},
    {TVisionKind::Achromatopsia, QT_TRANSLATE_NOOP("TForm_Contrast", "Achromatopsia")},
};

// Why typed text is no colour the window can use.
QString whyNot(TColorRefusal why)
{
    switch (why) {
    case TColorRefusal::Evaluated:
        return QCoreApplication::translate("TForm_Contrast", "A browser works this out on its page: it is no fixed colour");
    case TColorRefusal::SystemColor:
        return QCoreApplication::translate("TForm_Contrast", "A system colour: each browser and desktop chooses it");
    case TColorRefusal::TooLong:
        return QCoreApplication::translate("TForm_Contrast", "Longer than any colour Quorvel reads");
    case TColorRefusal::Transparent:
        return QCoreApplication::translate("TForm_Contrast", "What lies beneath is opaque: this colour is translucent");
    default:
        return QCoreApplication::translate("TForm_Contrast", "No colour Quorvel reads");
    }
}

} // namespace

// In words and with a mark, not in colour alone.
QString TForm_Contrast::verdictText(bool passes, const char *threshold)
{
    //: a verdict in the grid: %1 is the ratio it asks for, such as 4.5:1
    return passes ? tr("\u2713 Passes (%1)").arg(localized(QLatin1String(threshold)))
                  : tr("\u2717 Fails (%1)").arg(localized(QLatin1String(threshold)));
}

TForm_Contrast::TForm_Contrast(QWidget *parent, TColorHost &Main)
    : QDialog(parent)
    , main(Main)
    , textSide(std::make_unique<TSide>(*this, true))
    , backgroundSide(std::make_unique<TSide>(*this, false))
{
    setupUi(this);
    // Sizes a page uses: 16 px, 24 px, and 14 pt (18.66 px) bold.
    QFont normal = font();
    normal.setPixelSize(16);
    Label_Sample_Normal->setFont(normal);
    QFont large = font();
    large.setPixelSize(24);
    Label_Sample_Large->setFont(large);
    // A pixel size is whole: 18.66 px as points at the screen's resolution.
    QFont bold = font();
    bold.setPointSizeF(18.66 * 72 / logicalDpiY());
    bold.setBold(true);
    Label_Sample_Bold->setFont(bold);
    QFont figure = font();
    figure.setPixelSize(20);
    figure.setBold(true);
    Label_Ratio->setFont(figure);

    textIn = new TColorIn(GroupBox_Text, *textSide, {});
    backgroundIn = new TColorIn(GroupBox_Background, *backgroundSide, {});
    textPick = new TPickSession(this, *textSide);
    backgroundPick = new TPickSession(this, *backgroundSide);

    connect(Button_Text_Paste, &QPushButton::clicked, textIn, &TColorIn::Paste);
    connect(Button_Background_Paste, &QPushButton::clicked, backgroundIn, &TColorIn::Paste);
    connect(Button_Text_Pick, &QPushButton::clicked, textPick, &TPickSession::Start);
    connect(Button_Background_Pick, &QPushButton::clicked, backgroundPick, &TPickSession::Start);
    connect(Button_Text_Main, &QPushButton::clicked, this,
            [this] { Set_Drawn(TDrawnColor{Srgb_Color(main.Shown_Colors().RGB).Coords, 1}, scene.Background); });
    connect(Button_Background_Main, &QPushButton::clicked, this,
            [this] { Set_Drawn(scene.Text, TDrawnColor{Srgb_Color(main.Shown_Colors().RGB).Coords, 1}); });
    connect(Button_Swap, &QPushButton::clicked, this, [this] { Set_Drawn(scene.Background, scene.Text); });
    // A suggestion keeps the text's alpha.
    const auto apply = [this](const std::optional<TColor> &suggested) {
        if (suggested)
            Set_Drawn(TDrawnColor{Srgb_Color(*suggested).Coords, scene.Text.Alpha}, scene.Background);
    };
    connect(Button_Apply_AA, &QPushButton::clicked, this, [this, apply] { apply(suggestAA); });
    connect(Button_Apply_AAA, &QPushButton::clicked, this, [this, apply] { apply(suggestAAA); });
    const auto copy = [this](const std::optional<TColor> &suggested) {
        if (suggested)
            main.Copy_Text(codeOf(TDrawnColor{Srgb_Color(*suggested).Coords, scene.Text.Alpha}));
    };
    connect(Button_Copy_AA, &QPushButton::clicked, this, [this, copy] { copy(suggestAA); });
    connect(Button_Copy_AAA, &QPushButton::clicked, this, [this, copy] { copy(suggestAAA); });
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit *edit : {Edit_Text, Edit_Background, Edit_Beneath}) {
        QAction *mark = edit->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
        mark->setVisible(false);
        marks.insert(edit, mark);
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { readEdit(edit); });
        // Left with text that is no colour: said as a refusal is.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (marks.value(edit)->isVisible())
                Show_Refusal(this, marks.value(edit)->toolTip());
        });
    }
    connect(Combo_Vision, qOverload<int>(&QComboBox::currentIndexChanged), this, &TForm_Contrast::chooseVision);
    connect(Spin_Severity, qOverload<int>(&QSpinBox::valueChanged), this, &TForm_Contrast::chooseVision);
    connect(Check_Every_Vision, &QCheckBox::toggled, this, [this] { Update_All(); });

    fixSizes();
    Apply_Form_Settings(this);
    textPick->Follow(Button_Text_Pick);
    backgroundPick->Follow(Button_Background_Pick);
}

// One size whatever the colours: laid out with the longest texts the
// figures take (on a mid-grey nothing reaches 7:1, and every verdict is
// laid out passing and failing), then kept.
void TForm_Contrast::fixSizes()
{
    const TDrawnColor grey{{0x77 / 255.0, 0x77 / 255.0, 0x77 / 255.0}, 0x99 / 255.0};
    scene.Text = scene.Background = grey;
    Update_All();
    for (const auto &row : verdictRows) {
        QLabel *label = this->*row.Label;
        const QFontMetrics metrics = label->fontMetrics();
        label->setMinimumWidth(std::max(metrics.horizontalAdvance(verdictText(true, row.Threshold)),
                                        metrics.horizontalAdvance(verdictText(false, row.Threshold))));
    }
    for (QLabel *label : {Label_Text_Code, Label_Background_Code, Label_Visions, Label_Suggest_AA, Label_Suggest_AAA})
        label->setMinimumWidth(label->sizeHint().width());
    Label_Apca->setText(tr("APCA lightness contrast Lc %1 (a draft method of WCAG 3, no verdict)").arg(QStringLiteral("-108.0")));
    adjustSize();
    scene.Text = TDrawnColor{{0, 0, 0}, 1};
    scene.Background = TDrawnColor{{1, 1, 1}, 1};
    Update_All();
}

TForm_Contrast::~TForm_Contrast()
{
    // The picks outlive the two sides they set, as children of the window:
    // the window's last events (its hiding) must not end a pick into them.
    removeEventFilter(textPick);
    removeEventFilter(backgroundPick);
}

void TForm_Contrast::Open(TColor Text)
{
    Set_Drawn(TDrawnColor{Srgb_Color(Text).Coords, 1}, scene.Background);
    show();
    activateWindow();
}

void TForm_Contrast::Set_Colors(TColor Text, TColor Background)
{
    Set_Drawn(TDrawnColor{Srgb_Color(Text).Coords, 1}, TDrawnColor{Srgb_Color(Background).Coords, 1});
}

void TForm_Contrast::Set_Drawn(TDrawnColor Text, TDrawnColor Background)
{
    const auto same = [](const TDrawnColor &a, const TDrawnColor &b) { return a.Srgb == b.Srgb && a.Alpha == b.Alpha; };
    if (same(Text, scene.Text) && same(Background, scene.Background))
        return;
    scene.Text = Text;
    scene.Background = Background;
    Update_All();
}

TColor TForm_Contrast::Text_Color() const
{
    return Nearest_Levels(scene.Text.Srgb);
}

TColor TForm_Contrast::Background_Color() const
{
    return Nearest_Levels(scene.Background.Srgb);
}

void TForm_Contrast::readEdit(QLineEdit *edit)
{
    const TDrawnReading reading = Read_Drawn_Color(edit->text());
    const bool beneath = edit == Edit_Beneath;
    const bool translucent = reading.Color && reading.Color->Alpha < 1;
    QAction *mark = marks.value(edit);
    if (!reading.Color || (beneath && translucent)) {
        // The last good colour stays; the text is marked with why.
        const QString why = whyNot(beneath && translucent ? TColorRefusal::Transparent : reading.Refusal);
        mark->setToolTip(why);
        mark->setVisible(true);
        edit->setAccessibleDescription(why);
        return;
    }
    mark->setVisible(false);
    edit->setAccessibleDescription(QString());
    typingIn = edit;
    if (beneath) {
        scene.Beneath = reading.Color->Srgb;
        Update_All();
    } else if (edit == Edit_Text) {
        Set_Drawn(*reading.Color, scene.Background);
    } else {
        Set_Drawn(scene.Text, *reading.Color);
    }
    typingIn = nullptr;
}

void TForm_Contrast::chooseVision()
{
    static const TVisionKind kinds[] = {TVisionKind::Typical, TVisionKind::Protan,  TVisionKind::Deutan,
                                        TVisionKind::Tritan,  TVisionKind::Achromatopsia, TVisionKind::Protan,
                                        TVisionKind::Deutan,  TVisionKind::Tritan};
    const int index = std::clamp(Combo_Vision->currentIndex(), 0, 7);
    const bool anomaly = index >= 5;
    Spin_Severity->setEnabled(anomaly);
    scene.Vision = TVision{kinds[index], anomaly ? Spin_Severity->value() / 100.0 : 1};
    Update_All();
}

void TForm_Contrast::Update_All()
{
    const TShownPair shown = Shown_Pair(scene);
    showColours(shown);
    showFigures(shown);
    showVisions();
    showSuggestion(Contrast_AA, Swatch_Suggest_AA, Label_Suggest_AA, Button_Apply_AA, Button_Copy_AA, suggestAA);
    showSuggestion(Contrast_AAA, Swatch_Suggest_AAA, Label_Suggest_AAA, Button_Apply_AAA, Button_Copy_AAA, suggestAAA);
}

// The swatches with their alpha over a checkerboard, the codes, and the
// samples as the vision sees the colours shown.
void TForm_Contrast::showColours(const TShownPair &shown)
{
    paintDrawn(Swatch_Text, scene.Text, scene.Vision);
    paintDrawn(Swatch_Background, scene.Background, scene.Vision);
    const TColor seenText = Nearest_Levels(shown.Text);
    const TColor seenBackground = Nearest_Levels(shown.Background);
    //: a colour's code and, after it, the colour shown for it (laid over, as the vision sees it)
    Label_Text_Code->setText(tr("%1, shown %2").arg(codeOf(scene.Text), Color_Hex_Text(seenText)));
    Label_Background_Code->setText(tr("%1, shown %2").arg(codeOf(scene.Background), Color_Hex_Text(seenBackground)));
    Swatch_Text->setAccessibleDescription(Label_Text_Code->text());
    Swatch_Background->setAccessibleDescription(Label_Background_Code->text());
    const std::pair<QLineEdit *, QString> edits[] = {
        {Edit_Text, codeOf(scene.Text)},
        {Edit_Background, codeOf(scene.Background)},
        {Edit_Beneath, Color_Hex_Text(Nearest_Levels(scene.Beneath))}};
    for (const auto &[edit, code] : edits) {
        // What the user types stays as typed; a colour from anywhere else
        // replaces the field's text, a refused one included.
        if (edit == typingIn)
            continue;
        edit->setText(code);
        marks.value(edit)->setVisible(false);
        edit->setAccessibleDescription(QString());
    }
    QPalette sample = Frame_Sample->palette();
    sample.setColor(QPalette::Window, To_QColor(seenBackground));
    sample.setColor(QPalette::WindowText, To_QColor(seenText));
    Frame_Sample->setPalette(sample);
}

void TForm_Contrast::showFigures(const TShownPair &shown)
{
    const double ratio = Contrast_Ratio_Of(shown.Text, shown.Background);
    //: the contrast ratio, %1 with two decimals, such as 4.47
    Label_Ratio->setText(tr("Contrast ratio %1:1").arg(localized(Contrast_Ratio_Text(ratio))));
    const TContrastVerdicts v = Contrast_Verdicts(ratio);
    for (const auto &row : verdictRows) {
        QLabel *label = this->*row.Label;
        label->setText(verdictText(v.*row.Passes, row.Threshold));
        //: a verdict for a screen reader: %1 is what is judged
        label->setAccessibleName(v.*row.Passes ? tr("Passes: %1").arg(tr(row.What)) : tr("Fails: %1").arg(tr(row.What)));
    }
    //: %1 is APCA's lightness contrast, such as 63.1 or -68.5
    Label_Apca->setText(tr("APCA lightness contrast Lc %1 (a draft method of WCAG 3, no verdict)")
                            .arg(localized(Apca_Contrast_Text(Apca_Contrast_Srgb(shown.Text, shown.Background)))));
}

// The ratio and the AA verdict for normal text for each vision of the
// table, and which is lowest.
void TForm_Contrast::showVisions()
{
    QStringList lines;
    double lowest = 0;
    QString lowestName;
    for (const auto &row : tableVisions) {
        TContrastScene seen = scene;
        seen.Vision = TVision{row.Kind, 1};
        const double ratio = Scene_Ratio(seen);
        const QString figure = localized(Contrast_Ratio_Text(ratio));
        //: a line of the table of visions: %1 a vision, %2 its ratio, such as 4.47
        lines << (ratio >= Contrast_AA ? tr("%1: %2:1, passes AA") : tr("%1: %2:1, fails AA")).arg(tr(row.Name), figure);
        if (lowestName.isEmpty() || ratio < lowest) {
            lowest = ratio;
            lowestName = tr(row.Name);
        }
    }
    //: %1 is the vision of the table with the lowest ratio
    lines << tr("Lowest: %1").arg(lowestName);
    Label_Visions->setText(lines.join(QLatin1Char('\n')));
}

void TForm_Contrast::showSuggestion(double threshold, QFrame *swatch, QLabel *label, QPushButton *apply,
                                    QPushButton *copy, std::optional<TColor> &kept)
{
    const bool every = Check_Every_Vision->isChecked();
    const std::optional<TPassingText> found =
        Nearest_Passing_In_Scene(scene, threshold, every ? TSuggestFor::EveryVision : TSuggestFor::SceneVision);
    const QString target = localized(threshold == Contrast_AAA ? QStringLiteral("7:1") : QStringLiteral("4.5:1"));
    kept.reset();
    if (found)
        kept = found->Color;
    swatch->setVisible(found.has_value());
    apply->setEnabled(found && found->Color != Text_Color());
    copy->setEnabled(found.has_value());
    if (!found) {
        //: %1 is a ratio, 4.5:1 or 7:1
        label->setText(every ? tr("No text colour reaches %1 for every vision").arg(target)
                             : tr("No text colour reaches %1 on this background").arg(target));
        return;
    }
    const TDrawnColor suggested{Srgb_Color(found->Color).Coords, scene.Text.Alpha};
    paintDrawn(swatch, suggested, scene.Vision);
    const QString code = codeOf(suggested);
    TContrastScene trial = scene;
    trial.Text = suggested;
    //: %1 is a ratio, 4.5:1 or 7:1; %2 a colour's code, such as #767676
    label->setText(found->Color == Text_Color()
                       ? tr("%2 already reaches %1").arg(target, code)
                       : tr("%2 reaches %1 (ratio %3:1)").arg(target, code, localized(Contrast_Ratio_Text(Scene_Ratio(trial)))));
}
