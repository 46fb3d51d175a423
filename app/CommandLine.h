#pragma once

#include "../colour/ColorFormats.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the command line asks for.  Qt's own options (-platform, -style,
// -display, ...) are left for QApplication, in QtArguments.
struct TCommandLine {
    enum TAction { caRun, caHelp, caVersion, caPick, caContrast, caError };

    TAction Action = caRun;
    std::optional<TColor> Color; // to start with; with --contrast, the text's
    std::optional<TColor> Background; // with --contrast
    bool Suggest = false;             // with --contrast: the nearest passing text colours too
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
// the text meets AA for normal text, 1 where it does not.
struct TContrastReport {
    QString Text;
    int Status = 0;
};
TContrastReport Contrast_Report(const TCommandLine &Line);
QString Version_Text();
