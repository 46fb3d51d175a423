#include "ColorOut.h"

#include "../colour/ColorFormats.h"
#include "../colour/ColorNames.h"
#include "../colour/ColorText.h"
#include "../platform/QtColor.h"
#include "../platform/Image.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

TColorOut::TColorOut(QWidget *Form, TColorHost &Host, TImage *RGB, TImage *Safe, TCommands Commands)
    : QObject(Form)
    , form(Form)
    , host(Host)
    , rgbPanel(RGB)
    , safePanel(Safe)
    , commands(std::move(Commands))
{
    auto *menuKeys = new QShortcut(form);
    menuKeys->setKeys({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(menuKeys, &QShortcut::activated, this, &TColorOut::Show_Keyboard_Menu);
    for (TImage *panel : {rgbPanel, safePanel})
        panel->installEventFilter(this);
}

TColor TColorOut::colourOf(const TImage *panel) const
{
    const TColorHost::TShown shown = host.Shown_Colors();
    return panel == safePanel ? shown.Safe : shown.RGB;
}

bool TColorOut::eventFilter(QObject *watched, QEvent *event)
{
    // Asked of the object as it is now: while a panel is being destroyed,
    // the events it still sends come from what is left of it, no TImage.
    auto *panel = qobject_cast<TImage *>(watched);
    if (!panel || (panel != rgbPanel && panel != safePanel))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            pressedAt = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if ((mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            startDrag(panel);
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        PanelMenu(panel)->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

void TColorOut::Show_Keyboard_Menu()
{
    PanelMenu(rgbPanel)->popup(rgbPanel->mapToGlobal(rgbPanel->rect().center()));
}

void TColorOut::startDrag(TImage *panel)
{
    const TColor color = colourOf(panel);
    const TChannels c = Unpack_Color(color);
    auto *mime = new QMimeData;
    mime->setColorData(To_QColor(color));
    mime->setText(Color_Code_Text(c.Red, c.Green, c.Blue));
    QPixmap swatch(24, 24);
    swatch.fill(To_QColor(color));
    {
        QPainter painter(&swatch);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, 23, 23);
    }
    auto *drag = new QDrag(panel);
    drag->setMimeData(mime);
    drag->setPixmap(swatch);
    drag->setHotSpot(QPoint(12, 12));
    drag->exec(Qt::CopyAction);
}

QMenu *TColorOut::PanelMenu(TImage *Panel)
{
    auto *menu = new QMenu(form);
    menu->setObjectName(QStringLiteral("PanelMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const TColor color = colourOf(Panel);
    const TChannels c = Unpack_Color(color);
    const QString quoted = Color_Code_Text(c.Red, c.Green, c.Blue);
    const QString hex = Color_Hex_Text(color);
    const auto copy = [this](const QString &text) { return [this, text] { host.Copy_Text(text); }; };

    //: a menu item: %1 is the quoted code, "#3A7BD5"; every item of this menu
    //: needs its own accelerator letter (&)
    menu->addAction(tr("&Copy %1").arg(quoted), this, copy(quoted));
    //: %1 is the code, #3A7BD5
    menu->addAction(tr("Copy %1 &without quotes").arg(hex), this, copy(hex));
    // The CSS forms, each with a letter of its own code as its accelerator.
    for (const TColorFormat &format : Color_Formats()) {
        if (format.Accelerator < 0)
            continue;
        const QString code = format.Write(color);
        QString marked = code;
        marked.insert(format.Accelerator, QLatin1Char('&'));
        //: %1 is the colour in a CSS form, rgb(...), hsl(...), hwb(...) or
        //: oklch(...), with its accelerator letter marked (&)
        menu->addAction(tr("Copy %1").arg(marked), this, copy(code));
    }
    if (const std::optional<QString> name = Color_Name(color))
        //: %1 is the colour's CSS name, such as teal
        menu->addAction(tr("Copy &name %1").arg(*name), this, copy(*name));
    menu->addSeparator();
    //: opens the Contrast window for this colour as the text colour
    QAction *contrast = menu->addAction(tr("Con&trast\u2026"), this, [this, color] { commands.Contrast(color); });
    contrast->setShortcut(QKeySequence(Contrast_Shortcut));
    menu->addSeparator();
    // Always enabled: asking the clipboard's owner what it holds could keep
    // the menu waiting on a program that does not answer.  A paste of
    // something that is no colour beeps.
    menu->addAction(tr("&Paste colour"), this, commands.Paste);
    QAction *pick = menu->addAction(tr("Pic&k colour from screen"), this, commands.Pick);
    const QString whyNot = commands.Why_No_Pick();
    pick->setEnabled(whyNot.isEmpty());
    // A greyed item says why when the pointer rests on it.
    pick->setToolTip(whyNot.left(1).toUpper() + whyNot.mid(1));
    menu->setToolTipsVisible(!whyNot.isEmpty());
    return menu;
}
