#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace {

// The program's catalogue, and behind it Qt's for the texts Qt draws itself
// (a text box's menu, the keys' names).  The first frame shows none of
// those, and reading Qt's catalogue there would cost the start a fifth of
// a megabyte: it is read on the first text the program's own does not hold.
class TCatalogues : public QTranslator
{
public:
    TCatalogues(const QString &language, QObject *parent)
        : QTranslator(parent)
        , language(language)
    {
    }

    QTranslator Own;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = Own.translate(context, sourceText, disambiguation, n);
        if (!text.isEmpty())
            return text;
        // Without Qt's catalogue, Qt's texts stay English.
        std::call_once(qtRead, [this] {
            (void)qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        return qt.translate(context, sourceText, disambiguation, n);
    }

    bool isEmpty() const override { return false; }

private:
    const QString language;
    mutable std::once_flag qtRead;
    mutable QTranslator qt;
};

} // namespace

void Install_Translations()
{
    // Qt asks which way the language is written whenever a catalogue comes
    // in; the program's own answers, so that Qt's is not read for it.  The
    // disambiguation is Qt's, word for word: it is part of the key.
    [[maybe_unused]] constexpr struct {
        const char *source, *disambiguation;
    } layoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                           "Translate this string to the string 'LTR' in left-to-right languages or "
                                           "to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get "
                                           "proper widget layout.");

    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList dirs = {programDir.filePath(QStringLiteral("translations")),
                              programDir.filePath(QStringLiteral("../share/quorvel/translations"))};
    for (QString wanted : QLocale::system().uiLanguages()) {
        // English is the source: a user who puts it before the others
        // gets it, and so does the C locale.
        if (wanted.startsWith(QLatin1String("en")) || wanted == QLatin1String("C"))
            return;
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const QString &dir : dirs) {
            auto catalogues = std::make_unique<TCatalogues>(wanted, nullptr);
            if (catalogues->Own.load(QStringLiteral("quorvel_") + wanted, dir)) {
                catalogues->setParent(application);
                QCoreApplication::installTranslator(catalogues.release());
                return;
            }
        }
    }
}
