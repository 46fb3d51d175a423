// Writes the bash completion from its template, with the options and the
// formats as the program's tables have them: MakeCompletion TEMPLATE OUTPUT.
#include "../app/Options.h"
#include "../colour/ColorFormats.h"
#include "../colour/Vision.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakeCompletion TEMPLATE OUTPUT\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "MakeCompletion: cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList formats;
    for (const TColorFormat &f : Color_Formats())
        formats << QLatin1String(f.Name);
    QByteArray text = in.readAll();
    text.replace("@QUORVEL_OPTIONS@", Option_Words().join(QLatin1Char(' ')).toUtf8());
    text.replace("@QUORVEL_FORMATS@", formats.join(QLatin1Char(' ')).toUtf8());
    // An -anomaly is offered with its colon, the severity the user's.
    text.replace("@QUORVEL_VISIONS@", Vision_Names().replaceInStrings(QStringLiteral(":N"), QStringLiteral(":"))
                                          .join(QLatin1Char(' ')).toUtf8());
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "MakeCompletion: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
