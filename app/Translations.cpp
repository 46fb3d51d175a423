#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void Install_Translations()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList dirs = {programDir.filePath(QStringLiteral("translations")),
                              programDir.filePath(QStringLiteral("../share/quorvel/translations"))};
    auto *own = new QTranslator(application);
    QString language;
    for (QString wanted : QLocale::system().uiLanguages()) {
        // English is the source: a user who puts it before the others
        // gets it, and so does the C locale.
        if (wanted.startsWith(QLatin1String("en")) || wanted == QLatin1String("C"))
            return;
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const QString &dir : dirs) {
            if (own->load(QStringLiteral("quorvel_") + wanted, dir)) {
                language = wanted;
                break;
            }
        }
        if (!language.isEmpty())
            break;
    }
    if (language.isEmpty())
        return;
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(application);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
