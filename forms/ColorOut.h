#pragma once

#include "ColorHost.h"

#include <QKeyCombination>
#include <QObject>
#include <QPoint>

#include <functional>

class QMenu;
class TImage;

// Colours that go out of the main window beyond its Copy buttons: a drag
// from either panel carries its colour and its code, and a panel's menu (a
// right click on it, or Shift+F10 or the Menu key for the RGB panel's)
// copies the code in each form it is written in (quoted, bare, rgb(),
// hsl(), hwb(), oklch() and its CSS name where it has one), opens the
// Contrast window for it, pastes a colour and picks one from the screen.
// Pasting, picking and the Contrast window are the window's: it gives them
// here.
// The main window's key for the Contrast window, shown in the menu.
inline constexpr QKeyCombination Contrast_Shortcut = Qt::CTRL | Qt::Key_T;

class TColorOut : public QObject
{
    Q_OBJECT

public:
    struct TCommands {
        std::function<void()> Paste;
        std::function<void()> Pick;
        // Empty where a pick can start; otherwise why not, in a few words.
        std::function<QString()> Why_No_Pick;
        // The Contrast window, with the panel's colour as the text colour.
        std::function<void(TColor)> Contrast;
    };

    TColorOut(QWidget *Form, TColorHost &Host, TImage *RGB, TImage *Safe, TCommands Commands);

    // The menu the keyboard asks for: the RGB panel's, over its middle.
    void Show_Keyboard_Menu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel's menu, filled for the colour it shows now.
    QMenu *PanelMenu(TImage *Panel);
    void startDrag(TImage *panel);
    TColor colourOf(const TImage *panel) const;

    QWidget *form;
    TColorHost &host;
    TImage *rgbPanel;
    TImage *safePanel;
    TCommands commands;
    QPoint pressedAt;
};
