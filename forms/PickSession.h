#pragma once

#include "ColorHost.h"

#include <QObject>

class QAbstractButton;
class QWidget;
class TScreenPicker;

// A pick from the screen asked from the main window.  As the pointer moves
// (X11) the panels preview the colour under it; a click takes it.  A pick
// that ends otherwise (Escape, a minute idle, a grab the server breaks,
// the window hidden or minimised) goes back to the colour shown before the
// first preview.  Only a preview is undone: where the desktop picks (the
// portal) nothing is previewed, and what the user set meanwhile stays.  A
// pick that cannot start beeps where there is a bell, and says why in the
// window.
class TPickSession : public QObject
{
    Q_OBJECT

public:
    TPickSession(QWidget *Form, TColorHost &Host);

    // Empty where a pick can start; otherwise why not.
    QString Why_No_Pick() const;
    // Keeps Pick enabled where a pick can start, and greyed with the reason
    // as its tooltip where not, as the desktop's answer comes and changes.
    void Follow(QAbstractButton *Pick);
    void Start();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *form;
    TColorHost &host;
    TScreenPicker *picker;
    TColor beforePreview = 0;
    std::optional<TDrawnColor> beforeDrawn;
    bool previewed = false;
};
