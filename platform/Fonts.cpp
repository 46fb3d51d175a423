#include "Fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

namespace {

void registerSubstitutes()
{
    // "MS Sans Serif" is a bitmap face with Arial-like metrics; Liberation Sans
    // is metric-compatible with Arial.  Liberation Mono is metric-compatible
    // with "Courier New", so the panel text keeps its width and height.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

// Characters of the WingDings symbol font and the Unicode shapes they draw.
struct SymbolChar {
    char16_t symbol;
    char16_t unicode;
};
constexpr SymbolChar wingDings[] = {
    {u'l', u'\u25CF'}, // filled round dot
    {u'm', u'\u274D'}, // shadowed circle
    {u'n', u'\u25A0'}, // filled square
    {u'o', u'\u25A1'}, // empty square
    {u'u', u'\u25C6'}, // filled diamond
    {u'w', u'\u2B25'}, // small diamond
    {u'J', u'\u263A'}, // smiling face
    {u'\u00FC', u'\u2714'}, // check mark
};

// From the list of what is installed, not hasFamily(): that asks
// fontconfig to resolve the name, the very search a stand-in avoids.
bool isInstalled(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSubstitutes)

QString Stand_In_Family(const QString &Family)
{
    if (isInstalled(Family))
        return Family;
    const QStringList substitutes = QFont::substitutes(Family);
    for (const QString &substitute : substitutes) {
        if (isInstalled(substitute))
            return substitute;
    }
    return Family;
}

int Points_To_Pixels(int Points, int PixelsPerInch)
{
    return qRound(Points * PixelsPerInch / 72.0);
}

namespace {

// The described font of W in whole pixels and the family that stands in.
void applyFontHeight(QWidget *w, int ppi, QHash<QString, QString> &standIns)
{
    // A described font is given in whole points; one that a window set
    // itself to a fraction of a point (a page's 18.66 px) stays as it is.
    QFont font = w->font();
    if (!w->testAttribute(Qt::WA_SetFont) || font.pointSize() <= 0 || font.pointSizeF() != font.pointSize())
        return;
    font.setPixelSize(Points_To_Pixels(font.pointSize(), ppi));
    const QString family = font.family();
    auto standIn = standIns.find(family);
    if (standIn == standIns.end())
        standIn = standIns.insert(family, Stand_In_Family(family));
    font.setFamilies({*standIn});
    w->setFont(font);
}

} // namespace

void Apply_Font_Heights(QWidget *Root)
{
    const int ppi = Root->logicalDpiY();
    QHash<QString, QString> standIns; // a window names few families, many times
    applyFontHeight(Root, ppi, standIns);
    const auto children = Root->findChildren<QWidget *>();
    for (QWidget *child : children)
        applyFontHeight(child, ppi, standIns);
}

TDescribedFonts::TDescribedFonts(QWidget *Form)
    : form(Form)
    , ppi(Form->logicalDpiY())
{
    QCoreApplication::instance()->installEventFilter(this);
}

TDescribedFonts::~TDescribedFonts()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TDescribedFonts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == form || form->isAncestorOf(widget))
            applyFontHeight(widget, ppi, standIns);
    }
    return false;
}

TSymbolText Resolve_Symbol_Text(const QString &FontName, int PointSize, const QString &Caption)
{
    TSymbolText result{QFont(FontName, PointSize), Caption};
    if (FontName.compare(QLatin1String("WingDings"), Qt::CaseInsensitive) != 0 || isInstalled(FontName))
        return result;

    // Without the symbol font its letters would show as letters: draw the
    // shapes they stand for from a font that has them.
    for (QChar &ch : result.Text) {
        for (const SymbolChar &s : wingDings) {
            if (ch.unicode() == s.symbol) {
                ch = QChar(s.unicode);
                break;
            }
        }
    }
    result.Font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    result.Dot = result.Text == QStringLiteral(u"\u25CF");
    return result;
}
