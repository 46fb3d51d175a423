// Writes every text the windows and the panels' menu show, one a line,
// under the catalogue named on the command line: for a check that each of
// them came through the catalogue.  Each line is where the text was found,
// a tab, and the text with its line breaks written as \n.
#include "forms/AboutUnit.h"
#include "forms/ContrastUnit.h"
#include "forms/Quorvel_ColorUnit.h"

#include "PanelMenu.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

QTextStream out(stdout);

// The text comes by value because replace edits it in place. A text of nothing but white space
// gives no line, and callers rely on that to pass whatever a widget holds without asking first.
void write(const QString &where, QString text)
{
    if (text.trimmed().isEmpty())
        return;
    out << where << '\t' << text.replace(QLatin1Char('\n'), QLatin1String("\\n")) << '\n';
}

// The checks are independent, so one widget can give several lines, all with the same prefix: a
// label named Hint in the window "main" is written as "main/Hint text", a tab and its text.
void writeWidget(const QString &window, const QWidget *widget)
{
    const QString where = window + QLatin1Char('/') + widget->objectName() + QLatin1Char(' ');
    if (widget->isWindow())
        write(where + QLatin1String("title"), widget->windowTitle());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        write(where + QLatin1String("text"), button->text());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        write(where + QLatin1String("text"), label->text());
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        write(where + QLatin1String("title"), box->title());
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        write(where + QLatin1String("text"), memo->toPlainText());
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        // What a hidden edit field holds is left out, but its placeholder is still written.
        // isVisible is false until the window itself shows, so a window has to be shown before it
        // is written.
        if (edit->isVisible())
            write(where + QLatin1String("text"), edit->text());
        write(where + QLatin1String("placeholder"), edit->placeholderText());
    }
    write(where + QLatin1String("tooltip"), widget->toolTip());
    write(where + QLatin1String("status tip"), widget->statusTip());
    write(where + QLatin1String("what's this"), widget->whatsThis());
    // The cast is needed only because Qt asks for a non-const object. The accessible name may
    // repeat a line above, as Qt falls back on a button's or label's own text.
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget))) {
        write(where + QLatin1String("accessible name"), accessible->text(QAccessible::Name));
        write(where + QLatin1String("accessible description"), accessible->text(QAccessible::Description));
    }
}

void writeWindow(const QString &name, const QWidget *window)
{
    writeWidget(name, window);
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // A menu's texts belong to its actions, which writeMenu reads.
        if (!qobject_cast<const QMenu *>(widget))
            writeWidget(name, widget);
    }
}

void writeMenu(const QString &name, const QMenu *menu)
{
    for (const QAction *action : menu->actions()) {
        write(name + QLatin1String(" item"), action->text());
        // Without a tooltip of its own an action reports one made from its text: "E&xit" gives
        // "Exit". That match is passed on as an empty string, which write drops.
        write(name + QLatin1String(" item tooltip"), action->toolTip() == QString(action->text()).remove(QLatin1Char('&'))
                                                        ? QString()
                                                        : action->toolTip());
        write(name + QLatin1String(" item status tip"), action->statusTip());
    }
}

} // namespace

// Returns 2 when the catalogue is not named or does not load, and 1 when a menu or the contrast
// window does not appear.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTranslator catalogue;
    if (argc < 2 || !catalogue.load(QString::fromLocal8Bit(argv[1])))
        return 2;
    // Installed before the first window is built, since a text is translated when it is looked up.
    // The catalogue is declared ahead of the windows and so outlives them.
    QApplication::installTranslator(&catalogue);

    TForm_Main main;
    Form_Main = &main;
    main.show();
    writeWindow(QStringLiteral("main"), &main);

    // Teal has a name, so the menu has all its items.
    main.Set_Color(0x808000);
    for (TImage *panel : {main.Image_RGB, main.Image_Safe}) {
        std::unique_ptr<QMenu> menu(Open_Panel_Menu(&main, panel));
        if (!menu)
            return 1;
        writeMenu(QStringLiteral("menu of ") + panel->objectName(), menu.get());
    }

    // Declared after main, so destroyed before it: a parent that went first would delete its
    // remaining children, and this one is on the stack.
    TForm_About about(&main);
    about.show();
    writeWindow(QStringLiteral("about"), &about);

    main.Show_Contrast(0x000000);
    // The window is looked up among main's descendants, and the first one found is written.
    const auto contrast = main.findChildren<TForm_Contrast *>();
    if (contrast.isEmpty())
        return 1;
    writeWindow(QStringLiteral("contrast"), contrast.first());
    out.flush();
    return 0;
}
