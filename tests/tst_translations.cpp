// The windows in each language the program has a catalogue for, and in
// English, its source: every caption fits where the window shows it, and
// the panels' menu gives each item an accelerator of its own.
#include "forms/AboutUnit.h"
#include "forms/ColorOut.h"
#include "forms/Quorvel_ColorUnit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include "PanelMenu.h"

#include <QTest>
#include <QTranslator>

#include <memory>

// Builds the main and the About window once per language row and measures their texts with the
// fonts the widgets really use.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows_data();
    void windows();
};

namespace {

// What a text needs across, as the widget draws it, without the '&' of
// its accelerator.
int widthOf(const QWidget *widget, QString text)
{
    // Removes an & that no second & follows. "&Copy" becomes "Copy", and "A && B" becomes "A & B",
    // since the first of the pair stays and the second goes, just as it is drawn.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return QFontMetrics(widget->font()).horizontalAdvance(text);
}

// Where a caption ends: the widget's own width, or the first sibling to its
// right on the same line, whichever is nearer.
int roomFor(const QWidget *widget)
{
    // right() is the last column inside the widget. For one at x 10 and 100 wide it is 109; a
    // sibling starting at 80 pulls it back to 79, which leaves 70 px.
    int right = widget->geometry().right();
    for (const QObject *object : widget->parentWidget()->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        // isVisibleTo the parent ignores whether the window is on screen, but leaves out siblings
        // that were hidden themselves.
        if (!sibling || sibling == widget || !sibling->isVisibleTo(widget->parentWidget()))
            continue;
        const QRect g = sibling->geometry();
        // A sibling counts if it starts further right and shares some height with the widget. One
        // that overlaps the widget counts too, as the bars over the read-outs do.
        if (g.left() > widget->x() && g.top() < widget->geometry().bottom() && g.bottom() > widget->y())
            right = std::min(right, g.left() - 1);
    }
    return right - widget->x() + 1;
}

// A failed check returns from this function, not from its caller: the row is marked as failed, the
// rest of this window is skipped, and the test goes on.
void checkFits(const QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        if (label->wordWrap()) {
            // Broken into lines, all of them within its height.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(QStringLiteral("%1: '%2' needs %3 px of height, has %4")
                                    .arg(label->objectName(), label->text())
                                    .arg(label->heightForWidth(label->width()))
                                    .arg(label->height())));
            continue;
        }
        QVERIFY2(widthOf(label, label->text()) <= roomFor(label),
                 qPrintable(QStringLiteral("%1: '%2' needs %3 px, has %4")
                                .arg(label->objectName(), label->text())
                                .arg(widthOf(label, label->text()))
                                .arg(roomFor(label))));
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // The glyph, its gap and a margin each side.
        const int room = button->width() - (button->icon().isNull() ? 0 : button->iconSize().width() + 4) - 12;
        QVERIFY2(widthOf(button, button->text()) <= room,
                 qPrintable(QStringLiteral("%1: '%2' needs %3 px, has %4")
                                .arg(button->objectName(), button->text())
                                .arg(widthOf(button, button->text()))
                                .arg(room)));
    }
    for (const QGroupBox *box : window->findChildren<QGroupBox *>()) {
        const int room = box->width() - 16;
        QVERIFY2(widthOf(box, box->title()) <= room,
                 qPrintable(QStringLiteral("%1: '%2' needs %3 px, has %4")
                                .arg(box->objectName(), box->title())
                                .arg(widthOf(box, box->title()))
                                .arg(room)));
    }
    for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>()) {
        // A line the box must break is a line the translator made too long.
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (const QString &line : memo->toPlainText().split(QLatin1Char('\n'))) {
            QVERIFY2(widthOf(memo, line) <= room,
                     qPrintable(QStringLiteral("%1: '%2' needs %3 px, has %4")
                                    .arg(memo->objectName(), line)
                                    .arg(widthOf(memo, line))
                                    .arg(room)));
        }
    }
}

} // namespace

void TestTranslations::windows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("selectAll"); // Qt's own, in the About text's menu
    // An empty language loads no catalogue, so the windows show their source strings.
    QTest::newRow("English, the source") << QString() << "Select RGB Color" << "Close" << "About Quorvel"
                                         << "Select All";
    QTest::newRow("German") << "de" << "RGB-Farbe wählen" << "Schließen" << "Über Quorvel" << "Alles auswählen";
    QTest::newRow("French") << "fr" << "Choisir une couleur RVB" << "Fermer" << "À propos de Quorvel"
                            << "Tout sélectionner";
}

void TestTranslations::windows()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, close);
    QFETCH(QString, about);
    QFETCH(QString, selectAll);
    // Installing does not pass ownership. Declared before the windows, the translators outlive
    // them, and a translator's destructor uninstalls it, so an early return from a failed check
    // leaves nothing behind for the next row.
    QTranslator catalogue;
    QTranslator qtCatalogue;
    if (!language.isEmpty()) {
        QVERIFY(catalogue.load(QStringLiteral("quorvel_") + language, QStringLiteral(QUORVEL_TRANSLATIONS)));
        QCoreApplication::installTranslator(&catalogue);
        // Debian's, package qt6-translations-l10n.
        QVERIFY(qtCatalogue.load(QStringLiteral("qtbase_") + language,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&qtCatalogue);
    }
    // The windows are made after the catalogues are installed, since texts looked up during
    // construction would otherwise stay in English.
    auto main = std::make_unique<TForm_Main>();
    auto aboutWindow = std::make_unique<TForm_About>();
    main->show();
    aboutWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(aboutWindow.get()));
    QCOMPARE(main->GroupBox3->title(), caption);
    QCOMPARE(main->BitBtn_Close->text(), close);
    QCOMPARE(aboutWindow->windowTitle(), about);
    checkFits(main.get());
    checkFits(aboutWindow.get());
    // The caller owns the menu this returns, hence the unique_ptr.
    std::unique_ptr<QMenu> standard(aboutWindow->findChild<QPlainTextEdit *>()->createStandardContextMenu());
    QStringList standardItems;
    // Qt may put the shortcut behind a tab in the action's text: "Select &All\tCtrl+A" is reduced
    // to "Select All".
    for (const QAction *action : standard->actions())
        standardItems << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(standardItems.contains(selectAll), qPrintable(standardItems.join(QStringLiteral(", "))));

    // Teal has a name, so the menu has all its items.
    main->Set_Color(0x808000);
    std::unique_ptr<QMenu> menu(Open_Panel_Menu(main.get(), main->Image_RGB));
    QVERIFY(menu);
    // With two items on one letter, a key press would merely move between them instead of
    // triggering one, so a letter may appear once.
    QSet<QChar> keys;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&(?!&)")));
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text + QStringLiteral(": no accelerator")));
        // The search resumes behind the accelerator's letter; a second mark there would leave the
        // key ambiguous.
        QVERIFY2(text.indexOf(QRegularExpression(QStringLiteral("&(?!&)")), amp + 2) < 0,
                 qPrintable(text + QStringLiteral(": two accelerators")));
        // Accelerators ignore case, so C and c have to count as the same key.
        const QChar key = text.at(amp + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(text + QStringLiteral(": its accelerator is taken")));
        keys.insert(key);
    }
    // Both catalogues go before the next row, which would otherwise find this language still
    // installed beneath its own.
    QCoreApplication::removeTranslator(&catalogue);
    QCoreApplication::removeTranslator(&qtCatalogue);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
