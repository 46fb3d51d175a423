// The command line, as a script might write it: arguments split at each
// NUL byte.  Whatever it holds, the parser gives one action, an error of
// one line with nothing a terminal would obey, and a colour only where it
// runs the program with one.
#include "app/CommandLine.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char *what, const QStringList &arguments)
{
    if (ok)
        return;
    std::fprintf(stderr, "%s:", what);
    for (const QString &argument : arguments)
        std::fprintf(stderr, " '%s'", qPrintable(argument));
    std::fprintf(stderr, "\n");
    std::abort();
}

// One line that a terminal shows as it is, in the order written: no C0 or
// C1 control, no Unicode line or paragraph separator, no bidirectional
// mark, embedding, override or isolate.
bool printable(const QString &line)
{
    for (const uint c : line.toUcs4()) {
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        const bool separator = c == 0x2028 || c == 0x2029;
        const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
                          || (c >= 0x2066 && c <= 0x2069);
        if (control || separator || bidi)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments{QStringLiteral("quorvel")};
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!bytes.isEmpty()) {
        for (const QByteArray &argument : bytes.split('\0'))
            arguments.append(QString::fromLocal8Bit(argument));
    }
    const TCommandLine line = Parse_Command_Line(arguments);
    if (line.Action == TCommandLine::caError) {
        check(bool(line.Error), "an error with no text", arguments);
        const QString error = line.Error ? line.Error() : QString();
        check(error.startsWith(QLatin1String("quorvel: ")), "an error without the program's name", arguments);
        check(printable(error), "an error of more than one line, or with control characters", arguments);
        check(error.size() <= 400, "an error line past any terminal", arguments);
    } else {
        check(!line.Error, "an error beside an action", arguments);
        check(line.QtArguments.value(0) == QLatin1String("quorvel"), "Qt not given the program's name", arguments);
    }
    if (line.Color) {
        check(line.Action == TCommandLine::caRun, "a colour for an action that takes none", arguments);
        check(line.Format && !line.Format->Write(*line.Color).isEmpty(), "a colour with no code", arguments);
    }
    return 0;
}
