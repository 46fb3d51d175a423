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

bool printable(const QString &line)
{
    for (QChar ch : line) {
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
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
        check(line.Error.startsWith(QLatin1String("quorvel: ")), "an error without the program's name", arguments);
        check(printable(line.Error), "an error of more than one line, or with control characters", arguments);
        check(line.Error.size() <= 400, "an error line past any terminal", arguments);
    } else {
        check(line.Error.isEmpty(), "an error beside an action", arguments);
        check(line.QtArguments.value(0) == QLatin1String("quorvel"), "Qt not given the program's name", arguments);
    }
    if (line.Color) {
        check(line.Action == TCommandLine::caRun, "a colour for an action that takes none", arguments);
        check(!Format_Color(*line.Color, line.Format).isEmpty(), "a colour with no code", arguments);
    }
    return 0;
}
