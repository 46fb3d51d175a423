#pragma once

#include "../colour/ColorFormats.h"
#include "../colour/ShownContrast.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the command line asks for.  Qt's own options (-platform, -style,
// -display, ...) are left for QApplication, in QtArguments.
struct TCommandLine {
    enum TAction { caRun, caHelp, caVersion, caPick, caContrast, caSimulate, caError };

    TAction Action = caRun;
    std::optional<TColor> Color; // to start with; with --simulate, the colour seen
    // With --contrast: the colours, translucent or not, what lies beneath,
    // and the vision that sees them (--vision given or not).
    TContrastScene Scene;
    bool VisionGiven = false;
    bool Suggest = false;             // with --contrast: the nearest passing text colours too
    TVision Simulated;                // with --simulate
    bool Print = false;          // print the colour shown when the window closes
    const TColorFormat *Format = &Default_Color_Format();
    bool Copy = false;           // with --pick: also put the code on the clipboard
    QStringList QtArguments;     // the program's name first
    std::function<QString()> Error; // one line, for caError, in the language installed then
};

// Arguments: the program's name first, as main receives them.
TCommandLine Parse_Command_Line(const QStringList &Arguments);

QString Usage_Text();
// What --contrast prints, one figure a line, and its exit status: 0 where
// the text meets AA for normal text, 1 where it does not.  Where a colour
// is translucent or a vision was asked for, the colours as shown come
// first (shown-text, shown-background), and every figure is of them.
struct TContrastReport {
    QString Text;
    int Status = 0;
};
TContrastReport Contrast_Report(const TCommandLine &Line);
QString Version_Text();
// What --simulate prints: the colour as the vision sees it, one line.
QString Simulate_Report(const TCommandLine &Line);
