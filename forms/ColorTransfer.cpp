/*
 * Moves colours between the main window and the clipboard, drags, panel menus and a screen picker.
 * Incoming text and drops are parsed to a TColor and handed to the form's Set_Color; outgoing
 * colours are read from the form when a drag or menu starts. One event filter serves both the form
 * and its two panels, so it first tells them apart by the watched object. The picker reports
 * through signals, and the previewed flag with beforePicking lets a cancelled pick restore the
 * earlier colour.
 */
#include "ColorTransfer.h"

#include "Quorvel_ColorUnit.h"

#include "../colour/ColorText.h"
#include "../platform/Canvas.h"
#include "../desktop/ScreenPicker.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>

namespace {

// Colour data is preferred to text. If it does not convert to a valid QColor, the text is tried
// before giving up.
std::optional<TColor> colourIn(const QMimeData *mime)
{
    if (!mime)
        return std::nullopt;
    if (mime->hasColor()) {
        const QColor color = qvariant_cast<QColor>(mime->colorData());
        if (color.isValid())
            return From_QColor(color);
    }
    if (mime->hasText())
        return Parse_Color_Text(mime->text());
    return std::nullopt;
}

} // namespace

// The form is the parent of both this object and the picker, so Qt deletes them along with it.
TColorTransfer::TColorTransfer(TForm_Main *Form)
    : QObject(Form)
    , form(Form)
    , picker(new TScreenPicker(Form))
{
    auto *paste = new QShortcut(form);
    paste->setKeys(QKeySequence::Paste);
    connect(paste, &QShortcut::activated, this, &TColorTransfer::paste);
    auto *menu = new QShortcut(form);
    menu->setKeys({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(menu, &QShortcut::activated, this, [this] {
        TImage *panel = form->Image_RGB;
        showMenu(panel, panel->mapToGlobal(panel->rect().center()));
    });

    form->setAcceptDrops(true);
    form->installEventFilter(this);
    for (TImage *panel : {form->Image_RGB, form->Image_Safe})
        panel->installEventFilter(this);

    connect(picker, &TScreenPicker::Hovered, this, [this](TColor Color) {
        // Only the first hover saves the form's colour; saving at each one would overwrite it with
        // a preview. Starting from red, hovering over blue and then green keeps red, and that is
        // what Cancelled puts back.
        if (!previewed)
            beforePicking = form->Color_RGB;
        previewed = true;
        form->Set_Color(Color);
    });
    connect(picker, &TScreenPicker::Picked, this, [this](TColor Color) {
        // Cleared so that a later Cancelled finds nothing to undo and the picked colour stays.
        previewed = false;
        form->Set_Color(Color);
    });
    // Only a preview is undone: where nothing was previewed (the portal),
    // what the user set meanwhile stays.
    connect(picker, &TScreenPicker::Cancelled, this, [this] {
        if (previewed)
            form->Set_Color(beforePicking);
        previewed = false;
    });
}

TColor TColorTransfer::colourOf(TImage *panel) const
{
    // Any panel other than Image_Safe counts as the RGB one.
    return panel == form->Image_Safe ? form->Color_Safe : form->Color_RGB;
}

bool TColorTransfer::setFromText(const QString &text)
{
    const auto color = Parse_Color_Text(text);
    if (!color) {
        QApplication::beep();
        return false;
    }
    form->Set_Color(*color);
    return true;
}

void TColorTransfer::paste()
{
    setFromText(QGuiApplication::clipboard()->text());
}

bool TColorTransfer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form) {
        switch (event->type()) {
        case QEvent::Hide:
            // The pick was asked from this window: it ends with it.
            picker->Cancel();
            return false;
        case QEvent::WindowStateChange:
            // The event also comes for maximising and restoring, which leave a pick running.
            if (form->isMinimized())
                picker->Cancel();
            return false;
        case QEvent::ContextMenu:
            // The Menu key on any control that shows no menu of its own
            // for it (the scroll bars pass it on): the RGB panel's menu.
            if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
                TImage *panel = form->Image_RGB;
                showMenu(panel, panel->mapToGlobal(panel->rect().center()));
                return true;
            }
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Reading the data is a round trip to the program it comes
            // from: once, as it enters.
            auto *drag = static_cast<QDropEvent *>(event);
            // The answer is kept for the DragMove events that follow. Drags that began on either
            // panel are turned down, as they would only bring back the window's own colour.
            if (event->type() == QEvent::DragEnter)
                dragTakesColour = drag->source() != form->Image_RGB && drag->source() != form->Image_Safe
                                  && colourIn(drag->mimeData());
            if (dragTakesColour)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            // Read again because dragTakesColour records only that a colour was found, not which
            // one.
            if (const auto color = colourIn(drop->mimeData())) {
                drop->acceptProposedAction();
                form->Set_Color(*color);
            }
            return true;
        }
        default:
            return false;
        }
    }
    // The cast gives null once a panel's destructor has run past its TImage part, so late events
    // from it are left alone.
    auto *panel = qobject_cast<TImage *>(watched);
    if (!panel)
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
        // The distance is horizontal plus vertical movement since the press: with a start distance
        // of 10, 6 across and 4 down is enough. Shorter moves pass on to the panel.
        if ((mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            startDrag(panel);
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        showMenu(panel, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

void TColorTransfer::startDrag(TImage *panel)
{
    const TColor color = colourOf(panel);
    const TChannels c = Unpack_Color(color);
    // The drag takes ownership of this data in setMimeData, and Qt deletes the drag when it is
    // done, so neither is deleted here.
    auto *mime = new QMimeData;
    mime->setColorData(To_QColor(color));
    mime->setText(Color_Code_Text(c.Red, c.Green, c.Blue));
    QPixmap swatch(24, 24);
    swatch.fill(To_QColor(color));
    {
        // The block ends the painter before the pixmap is handed to the drag. A one-pixel outline
        // of 23 by 23 from the origin covers pixels 0 to 23, the very edge of the 24-pixel swatch.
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

QMenu *TColorTransfer::PanelMenu(TImage *Panel)
{
    auto *menu = new QMenu(form);
    menu->setObjectName(QStringLiteral("PanelMenu"));
    // Each request builds a new menu, which deletes itself on closing; without this they would
    // pile up as children of the form.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const TChannels c = Unpack_Color(colourOf(Panel));
    const QString hex = Color_Hex_Text(c.Red, c.Green, c.Blue);
    const QString rgb = Color_Rgb_Text(c.Red, c.Green, c.Blue);
    const bool safe = Panel == form->Image_Safe;

    // This item runs the window's own Copy slot for the panel, while the two below copy text fixed
    // when the menu was built.
    menu->addAction(QStringLiteral("&Copy \"%1\"").arg(hex), form,
                    safe ? &TForm_Main::BitBtn_Copy_SafeClick : &TForm_Main::BitBtn_Copy_RGBClick);
    menu->addAction(QStringLiteral("Copy %1 &without quotes").arg(hex), this, [this, hex] { form->Copy_Text(hex); });
    menu->addAction(QStringLiteral("Copy &%1").arg(rgb), this, [this, rgb] { form->Copy_Text(rgb); });
    menu->addSeparator();
    // Always enabled: asking the clipboard's owner what it holds could keep
    // the menu waiting on a program that does not answer.  A paste of
    // something that is no colour beeps.
    menu->addAction(QStringLiteral("&Paste colour"), this, &TColorTransfer::paste);
    QAction *pick = menu->addAction(QStringLiteral("Pic&k colour from screen"), this, &TColorTransfer::pick);
    // Asked once, as the menu is built; an open menu does not follow later changes.
    pick->setEnabled(picker->Available());
    return menu;
}

void TColorTransfer::showMenu(TImage *panel, const QPoint &globalPos)
{
    // While the X11 pick holds the pointer and keyboard no menu can be
    // asked for; a portal's pick still pending never holds the menus back.
    PanelMenu(panel)->popup(globalPos);
}

void TColorTransfer::pick()
{
    // Only a failure to start is reported here. The outcome of a started pick arrives through the
    // signals connected in the constructor.
    if (!picker->Start(form->windowHandle()))
        QApplication::beep();
}
