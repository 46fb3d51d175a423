#include "ColorIn.h"

#include "../colour/ColorReader.h"
#include "../platform/QtColor.h"
#include "../window/Refusal.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QShortcut>
#include <QWidget>

#include <optional>

namespace {

// The colour the data carries, as the main window shows colours: a dragged
// colour (application/x-color) that is translucent is refused as
// translucent text is.
std::optional<TColor> colourIn(const QMimeData *mime)
{
    if (!mime)
        return std::nullopt;
    if (mime->hasColor()) {
        const QColor color = qvariant_cast<QColor>(mime->colorData());
        if (color.isValid())
            return color.alpha() == 255 ? std::optional<TColor>(From_QColor(color)) : std::nullopt;
    }
    if (mime->hasText())
        return Parse_Color_Text(mime->text());
    return std::nullopt;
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

void TColorIn::Paste()
{
    if (const auto color = colourIn(QGuiApplication::clipboard()->mimeData()))
        host.Set_Color(*color);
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
            dragTakesColour = fromOutside && colourIn(drag->mimeData());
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
        if (const auto color = colourIn(drop->mimeData())) {
            drop->acceptProposedAction();
            host.Set_Color(*color);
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
