#pragma once

// The program's own options, one row each: the parser, --help, the shell
// completion and the manual page's check all read this table, so that a
// new option is one row here (and its words in the catalogues).

#include <QString>
#include <QStringList>

#include <vector>

enum class TOptionId { Print, Pick, Format, Copy, Contrast, Beneath, Vision, Suggest, Simulate, Help, Version };

struct TOption {
    TOptionId Id;
    const char *Long;  // "--format"
    const char *Short; // "-h", or nullptr
    // What follows the option, as --help names it ("FORMAT"), or nullptr
    // where nothing does; a value is given as the next argument or after "=".
    const char *Value;
    bool TakesValue;
    // --help's words on it: lines of at most 58 columns, joined by "\n".
    const char *Help;
    // The options of which one must be given with it; none where it stands alone.
    std::vector<TOptionId> GoesWith;
};

// In the order --help lists them.
const std::vector<TOption> &Options();
const TOption &Option(TOptionId Id);
// The row whose long or short name Argument is, with or without "=value";
// nullptr where none is.
const TOption *Option_Named(const QString &Argument);
// "'--print', '--pick' or '--suggest'", as the user's language lists them.
QString Option_List(const std::vector<TOptionId> &Ids);
// The lines of --help on the colour and on each option.
QString Option_Help_Lines();
// Every name the shell completion offers, long and short.
QStringList Option_Words();
