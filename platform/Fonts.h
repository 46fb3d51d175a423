#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

// The window descriptions name Windows fonts.  Where those families are
// missing, metric-compatible or look-alike families stand in for them; the
// substitutes are registered with QFont when the application starts.

// The family that draws for Family here: Family where it is installed,
// otherwise the first installed of its substitutes.  Asked for by name, a
// missing family would first send every request through fontconfig's
// search for a stand-in.
QString Stand_In_Family(const QString &Family);

// A point size at a resolution, in whole pixels.
int Points_To_Pixels(int Points, int PixelsPerInch);

// Turns the point sizes that the window descriptions store into whole pixel
// heights, as the fonts were designed, and their families into the ones
// that stand in for them, for the widget and every descendant whose font
// was set explicitly.
void Apply_Font_Heights(QWidget *Root);

// While it lives, each font set on Form or a widget in it becomes at once
// what Apply_Font_Heights makes of it.  Made before a window is built from
// its description, it keeps Qt from ever resolving a described family: a
// group box measures its title as soon as it has one, and a missing family
// would send that through fontconfig's search for a stand-in.
class TDescribedFonts : public QObject
{
public:
    explicit TDescribedFonts(QWidget *Form);
    ~TDescribedFonts() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *form;
    const int ppi;
    QHash<QString, QString> standIns;
};

// A caption in a symbol font, made showable where that font is missing.
// Dot: the caption is the font's one filled round dot, which is then best
// drawn as a circle of the glyph's size and place (no face to load for it).
struct TSymbolText {
    QFont Font;
    QString Text;
    bool Dot = false;
};
TSymbolText Resolve_Symbol_Text(const QString &FontName, int PointSize, const QString &Caption);
