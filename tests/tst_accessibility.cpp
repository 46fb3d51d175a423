/*
 * Asks Qt's accessibility interfaces what a screen reader would be told about the two windows:
 * names, descriptions, roles, values and which label belongs to which control. Each test builds
 * its own form and never shows it, so no state passes from one test to the next. Where a
 * description carries a colour code, the test moves a scroll bar and reads the description again,
 * to see that it follows.
 */
#include "forms/AboutUnit.h"
#include "forms/Quorvel_ColorUnit.h"
#include "platform/SpeedButton.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QTest>

namespace {

// A widget without an interface gives a marker text instead of a null dereference. The marker is
// not empty, so it also fails the rows that expect an empty description. Qt keeps the interface
// and it is not to be deleted here.
QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QStringLiteral("<no interface>");
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindowControls_data();
    void mainWindowControls();
    void colourButtonsByColour();
    void panelsCarryTheirCode();
    void channelValues();
    void aboutWindow();
};

// An empty description is an expectation too: it says that the control adds nothing to its name.
void TestAccessibility::mainWindowControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    QTest::newRow("red") << "ScrollBar_Red" << "Red" << "Set Red value of RGB Color";
    QTest::newRow("green") << "ScrollBar_Green" << "Green" << "Set Green value of RGB Color";
    QTest::newRow("blue") << "ScrollBar_Blue" << "Blue" << "Set Blue value of RGB Color";
    QTest::newRow("copy rgb") << "BitBtn_Copy_RGB" << "Copy RGB colour code"
                              << "Copy HTML code for RGB Color to the clipboard";
    QTest::newRow("copy safe") << "BitBtn_Copy_Safe" << "Copy browser-safe colour code"
                               << "Copy HTML code for Browser Safe Color to the clipboard";
    QTest::newRow("about") << "BitBtn_About" << "About" << "";
    QTest::newRow("close") << "BitBtn_Close" << "Close" << "";
    QTest::newRow("colour buttons") << "KivColorButtons1" << "Primary colours" << "";
}

void TestAccessibility::mainWindowControls()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);

    TForm_Main form;
    auto *widget = form.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, QAccessible::Name), accessibleName);
    QCOMPARE(accessibleText(widget, QAccessible::Description), description);
}

void TestAccessibility::colourButtonsByColour()
{
    TForm_Main form;
    // The order follows the index in binary: 1 adds blue, 2 adds green and 4 adds red. Button 5 is
    // 4 + 1, red and blue, hence Magenta.
    const QStringList names = {"Black", "Blue", "Green", "Cyan", "Red", "Magenta", "Yellow", "White"};
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(form.KivColorButtons1->Button(i));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), names.at(i));
        QCOMPARE(face->role(), QAccessible::Button);
        // Through the action interface a screen reader can press the button as well as name it.
        QVERIFY(face->actionInterface());
    }
}

void TestAccessibility::panelsCarryTheirCode()
{
    TForm_Main form;
    QCOMPARE(accessibleText(form.Image_RGB, QAccessible::Name), QStringLiteral("RGB colour"));
    for (TImage *panel : {form.Image_RGB, form.Image_Safe}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(face->role(), QAccessible::Graphic);
        QVERIFY(face->imageInterface());
        // The quotation marks belong to the code, and a new form starts with the three channels at
        // 0.
        QCOMPARE(face->imageInterface()->imageDescription(), QStringLiteral("\"#000000\""));
    }
    QCOMPARE(accessibleText(form.Image_RGB, QAccessible::Description), QStringLiteral("\"#000000\""));
    QCOMPARE(accessibleText(form.Image_Safe, QAccessible::Name), QStringLiteral("Nearest browser-safe colour"));
    // 200 is C8 in hexadecimal. The browser-safe steps are multiples of 51, and 204, which is CC,
    // is nearer to 200 than 153 is, so the two panels have to differ.
    form.ScrollBar_Red->setValue(200);
    QCOMPARE(accessibleText(form.Image_RGB, QAccessible::Description), QStringLiteral("\"#C80000\""));
    QCOMPARE(accessibleText(form.Image_Safe, QAccessible::Description), QStringLiteral("\"#CC0000\""));
}

void TestAccessibility::channelValues()
{
    TForm_Main form;
    // Each bar is labelled by its read-out, and the hidden edit field that
    // carries codes to the clipboard is no part of the window.
    const QList<QPair<QScrollBar *, QLabel *>> pairs = {{form.ScrollBar_Red, form.Label_Red},
                                                       {form.ScrollBar_Green, form.Label_Green},
                                                       {form.ScrollBar_Blue, form.Label_Blue}};
    for (const auto &[bar, label] : pairs) {
        QAccessibleInterface *barFace = QAccessible::queryAccessibleInterface(bar);
        // A bar may have several label relations; one that leads to its own read-out is enough.
        bool labelled = false;
        for (const auto &relation : barFace->relations(QAccessible::Label))
            labelled |= relation.first->object() == label;
        QVERIFY2(labelled, qPrintable(bar->objectName()));
    }
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    for (int i = 0; i < window->childCount(); ++i)
        QVERIFY(window->child(i)->object() != form.Edit_Temp);
    // Checks the opposite direction to the loop above: looking the field up by its interface has
    // to fail as well. The Close button on the next line shows that the lookup does find a control
    // that belongs to the window.
    QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(form.Edit_Temp)), -1);
    QVERIFY(window->indexOfChild(QAccessible::queryAccessibleInterface(form.BitBtn_Close)) >= 0);

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(form.ScrollBar_Green);
    QVERIFY(face && face->valueInterface());
    QCOMPARE(face->valueInterface()->maximumValue().toInt(), 255);
    // A screen reader can set the channel too; the window follows.
    face->valueInterface()->setCurrentValue(77);
    // 77 is 4D in hexadecimal, and red and blue are still 0, so the code becomes "#004D00".
    QCOMPARE(form.ScrollBar_Green->value(), 77);
    QCOMPARE(form.Code_RGB, QStringLiteral("\"#004D00\""));
}

// The window is built alone here, with no main window and without setting Form_About, so its names
// cannot depend on either.
void TestAccessibility::aboutWindow()
{
    TForm_About about;
    QCOMPARE(accessibleText(about.Memo_Main, QAccessible::Name), QStringLiteral("About Quorvel"));
    QCOMPARE(accessibleText(about.Image2, QAccessible::Name), QStringLiteral("Quorvel logo"));
    QCOMPARE(accessibleText(about.BitBtn1, QAccessible::Name), QStringLiteral("OK"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
