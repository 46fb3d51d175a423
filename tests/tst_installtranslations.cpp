#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

// The catalogues the program installs at start, in the language LANGUAGE
// names (the test runs beside the program, where its catalogues are).
class TestInstallTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ownTextsSpeakTheLanguage();
    void qtsOwnTextsSpeakItToo();

private:
    QString language;
};

void TestInstallTranslations::initTestCase()
{
    language = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    QVERIFY(!language.isEmpty());
    Install_Translations();
}

void TestInstallTranslations::ownTextsSpeakTheLanguage()
{
    const QString source = QStringLiteral("unknown option %1");
    QVERIFY(QCoreApplication::translate("TCommandLine", "unknown option %1") != source);
}

void TestInstallTranslations::qtsOwnTextsSpeakItToo()
{
    // The memo's menu and the dialogs' buttons are Qt's: its catalogue
    // must be installed, not only loaded.
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QString expected = qt.translate("QWidgetTextControl", "Select All");
    QVERIFY(!expected.isEmpty() && expected != QLatin1String("Select All"));
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), expected);
}

QTEST_GUILESS_MAIN(TestInstallTranslations)
#include "tst_installtranslations.moc"
