#include "ContrastUnit.h"

#include "ColorIn.h"
#include "PickSession.h"

#include "../colour/ColorText.h"
#include "../colour/Contrast.h"
#include "../platform/QtColor.h"
#include "../window/Form.h"

#include <QLocale>


// One of the two colours, as the classes that bring colours in see it.
class TForm_Contrast::TSide : public TColorHost
{
public:
    TSide(TForm_Contrast &Form, bool IsText)
        : form(Form)
        , isText(IsText)
    {
    }

    void Set_Color(TColor Color) override
    {
        if (isText)
            form.Set_Colors(Color, form.background);
        else
            form.Set_Colors(form.text, Color);
    }
    TShown Shown_Colors() const override
    {
        const TColor c = isText ? form.text : form.background;
        return {c, c};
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

void paint(QWidget *swatch, TColor color)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, To_QColor(color));
    swatch->setPalette(palette);
}

// The five verdicts: the label, the verdict it shows and what it judges.
const struct {
    QLabel *Ui::TForm_Contrast::*Label;
    bool TContrastVerdicts::*Passes;
    const char *What;
} verdictRows[] = {
    {&Ui::TForm_Contrast::Label_Text_AA, &TContrastVerdicts::TextAA,
     QT_TRANSLATE_NOOP("TForm_Contrast", "normal text, AA (4.5:1)")},
    {&Ui::TForm_Contrast::Label_Text_AAA, &TContrastVerdicts::TextAAA,
     QT_TRANSLATE_NOOP("TForm_Contrast", "normal text, AAA (7:1)")},
    {&Ui::TForm_Contrast::Label_Large_AA, &TContrastVerdicts::LargeAA,
     QT_TRANSLATE_NOOP("TForm_Contrast", "large text, AA (3:1)")},
    {&Ui::TForm_Contrast::Label_Large_AAA, &TContrastVerdicts::LargeAAA,
     QT_TRANSLATE_NOOP("TForm_Contrast", "large text, AAA (4.5:1)")},
    {&Ui::TForm_Contrast::Label_Graphics_AA, &TContrastVerdicts::GraphicsAA,
     QT_TRANSLATE_NOOP("TForm_Contrast", "interface components and graphics (3:1)")},
};

} // namespace

// In words and with a mark, not in colour alone.
QString TForm_Contrast::verdictText(bool passes, const char *what)
{
    //: a verdict: %1 is what is judged, such as "normal text, AA (4.5:1)"
    return passes ? tr("\u2713 Passes: %1").arg(tr(what)) : tr("\u2717 Fails: %1").arg(tr(what));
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
            [this] { Set_Colors(main.Shown_Colors().RGB, background); });
    connect(Button_Background_Main, &QPushButton::clicked, this,
            [this] { Set_Colors(text, main.Shown_Colors().RGB); });
    connect(Button_Swap, &QPushButton::clicked, this, [this] { Set_Colors(background, text); });
    connect(Button_Apply_AA, &QPushButton::clicked, this, [this] {
        if (suggestAA)
            Set_Colors(*suggestAA, background);
    });
    connect(Button_Apply_AAA, &QPushButton::clicked, this, [this] {
        if (suggestAAA)
            Set_Colors(*suggestAAA, background);
    });
    connect(Button_Copy_AA, &QPushButton::clicked, this, [this] {
        if (suggestAA)
            main.Copy_Text(Color_Hex_Text(*suggestAA));
    });
    connect(Button_Copy_AAA, &QPushButton::clicked, this, [this] {
        if (suggestAAA)
            main.Copy_Text(Color_Hex_Text(*suggestAAA));
    });
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);

    // One size whatever the colours: laid out with the longest texts the
    // figures take (on a mid-grey nothing reaches 7:1, and every verdict is
    // laid out passing and failing), then kept.
    text = background = Pack_Color(0x77, 0x77, 0x77);
    Update_All();
    for (const auto &row : verdictRows) {
        QLabel *label = this->*row.Label;
        const QFontMetrics metrics = label->fontMetrics();
        label->setMinimumWidth(std::max(metrics.horizontalAdvance(verdictText(true, row.What)),
                                        metrics.horizontalAdvance(verdictText(false, row.What))));
    }
    Label_Apca->setText(tr("APCA lightness contrast Lc %1 (a draft method of WCAG 3, no verdict)").arg(QStringLiteral("-108.0")));
    adjustSize();
    text = clBlack;
    background = clWhite;
    Update_All();
    Apply_Form_Settings(this);
    textPick->Follow(Button_Text_Pick);
    backgroundPick->Follow(Button_Background_Pick);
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
    Set_Colors(Text, background);
    show();
    activateWindow();
}

void TForm_Contrast::Set_Colors(TColor Text, TColor Background)
{
    if (Text == text && Background == background)
        return;
    text = Text;
    background = Background;
    Update_All();
}

void TForm_Contrast::Update_All()
{
    paint(Swatch_Text, text);
    paint(Swatch_Background, background);
    Label_Text_Code->setText(Color_Hex_Text(text));
    Label_Background_Code->setText(Color_Hex_Text(background));
    Swatch_Text->setAccessibleDescription(Color_Hex_Text(text));
    Swatch_Background->setAccessibleDescription(Color_Hex_Text(background));

    QPalette sample = Frame_Sample->palette();
    sample.setColor(QPalette::Window, To_QColor(background));
    sample.setColor(QPalette::WindowText, To_QColor(text));
    Frame_Sample->setPalette(sample);

    const double ratio = Contrast_Ratio(text, background);
    //: the contrast ratio, %1 with two decimals, such as 4.47
    Label_Ratio->setText(tr("Contrast ratio %1:1").arg(localized(Contrast_Ratio_Text(ratio))));
    const TContrastVerdicts v = Contrast_Verdicts(ratio);
    for (const auto &row : verdictRows)
        (this->*row.Label)->setText(verdictText(v.*row.Passes, row.What));
    //: %1 is APCA's lightness contrast, such as 63.1 or -68.5
    Label_Apca->setText(tr("APCA lightness contrast Lc %1 (a draft method of WCAG 3, no verdict)")
                            .arg(localized(Apca_Contrast_Text(Apca_Contrast(text, background)))));

    showSuggestion(Contrast_AA, Swatch_Suggest_AA, Label_Suggest_AA, Button_Apply_AA, Button_Copy_AA, suggestAA);
    showSuggestion(Contrast_AAA, Swatch_Suggest_AAA, Label_Suggest_AAA, Button_Apply_AAA, Button_Copy_AAA, suggestAAA);
}

void TForm_Contrast::showSuggestion(double threshold, QFrame *swatch, QLabel *label, QPushButton *apply,
                                    QPushButton *copy, std::optional<TColor> &kept)
{
    const std::optional<TPassingText> found = Nearest_Passing_Text(text, background, threshold);
    const QString target = localized(threshold == Contrast_AAA ? QStringLiteral("7:1") : QStringLiteral("4.5:1"));
    kept.reset();
    if (found)
        kept = found->Color;
    swatch->setVisible(found.has_value());
    apply->setEnabled(found && found->Color != text);
    copy->setEnabled(found.has_value());
    if (!found) {
        //: %1 is a ratio, 4.5:1 or 7:1
        label->setText(tr("No text colour reaches %1 on this background").arg(target));
        return;
    }
    paint(swatch, found->Color);
    const QString code = Color_Hex_Text(found->Color);
    //: %1 is a ratio, 4.5:1 or 7:1; %2 a colour's code, such as #767676
    label->setText(found->Color == text ? tr("%1: %2 already reaches it").arg(target, code)
                                        : tr("%1: %2, ratio %3:1")
                                              .arg(target, code,
                                                   localized(Contrast_Ratio_Text(Contrast_Ratio(found->Color, background)))));
}
