#pragma once

#include "ColorHost.h"

#include <QList>
#include <QObject>

class QWidget;

// Colours that come into the main window: Ctrl+V or Shift+Insert pastes
// the clipboard's colour, and a drop anywhere on the window sets a dragged
// colour (application/x-color) or colour text.  Given a part of a window,
// it takes drops on that part, and pastes where the focus is within it.  Both read the data the
// same way.  A colour that comes in is set as a colour button sets it;
// anything else changes nothing, and a paste or a drop of it is refused as
// Show_Refusal shows it: the bell, or a sign where there is none.  A
// translucent colour comes in with its alpha where the host shows such
// colours, and is refused where it shows opaque ones only (the main window).
class TColorIn : public QObject
{
    Q_OBJECT

public:
    // Drags that start from Own (the window's panels) are not taken back.
    TColorIn(QWidget *Form, TColorHost &Host, QList<const QObject *> Own);

    void Paste();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takes(const std::optional<TDrawnColor> &color) const;
    void take(const TDrawnColor &color);

    QWidget *form;
    TColorHost &host;
    QList<const QObject *> own;
    bool dragTakesColour = false;
    bool dragToRefuse = false;
};
