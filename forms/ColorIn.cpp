#include "ColorIn.h"

#include "../colour/ColorReader.h"
#include "../colour/ColorSpaces.h"
#include "../window/Refusal.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDropEvent>
#include <QMimeData>
#include <QShortcut>
#include <QWidget>

#include <optional>

namespace {

// The colour the data carries, as a page would draw it: a dragged colour
// (application/x-color) with its alpha, or colour text.
std::optional<TDrawnColor> colourIn(const QMimeData *mime)
{
    if (!mime)
        return std::nullopt;
    if (mime->hasColor()) {
        const QColor color = qvariant_cast<QColor>(mime->colorData());
        if (color.isValid())
            return TDrawnColor{{color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0}, color.alpha() / 255.0};
    }
    if (mime->hasText())
        return Read_Drawn_Color(mime->text()).Color;
    return std::nullopt;
}

bool isOpaque(const TDrawnColor &color)
{
    return color.Alpha >= 1 - 1e-9;
}

bool carriesColourOrText(const QMimeData *mime)
{
    return mime && (mime->hasColor() || mime->hasText());
}

} // namespace

TColorIn::TColorIn(QWidget *Form, TColorHost &Host, QList<const QObject *> Own)
    : QObject(Form)
    , form(Form)
    , host(Host)
    , own(std::move(Own))
{
    auto *paste = new QShortcut(form);
    paste->setKeys(QKeySequence::Paste);
    // A part of a window pastes where the focus is within it.
    if (!form->isWindow())
        paste->setContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QShortcut::activated, this, &TColorIn::Paste);
    form->setAcceptDrops(true);
    form->installEventFilter(this);
}

bool TColorIn::takes(const std::optional<TDrawnColor> &color) const
{
    return color && (host.Takes_Translucent() || isOpaque(*color));
}

void TColorIn::take(const TDrawnColor &color)
{
    if (host.Takes_Translucent())
        host.Set_Drawn_Color(color);
    else
        host.Set_Color(Nearest_Levels(color.Srgb));
}

void TColorIn::Paste()
{
    const std::optional<TDrawnColor> color = colourIn(QGuiApplication::clipboard()->mimeData());
    if (takes(color))
        take(*color);
    else
        //: shown briefly over the window where the desktop has no bell
        Show_Refusal(form, tr("The clipboard holds no colour Quorvel can show"));
}

bool TColorIn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != form)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Reading the data is a round trip to the program it comes from:
        // once, as it enters.
        auto *drag = static_cast<QDropEvent *>(event);
        if (event->type() == QEvent::DragEnter) {
            const bool fromOutside = !own.contains(drag->source());
            dragTakesColour = fromOutside && takes(colourIn(drag->mimeData()));
            dragToRefuse = fromOutside && !dragTakesColour && !Refusal_Rings()
                           && carriesColourOrText(drag->mimeData());
        }
        if (dragTakesColour || dragToRefuse)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (const std::optional<TDrawnColor> color = colourIn(drop->mimeData()); takes(color)) {
            drop->acceptProposedAction();
            take(*color);
        } else if (dragToRefuse) {
            drop->acceptProposedAction();
            //: shown briefly over the window where the desktop has no bell
            Show_Refusal(form, tr("What was dropped holds no colour Quorvel can show"));
        }
        return true;
    }
    default:
        return false;
    }
}
