#pragma once

class QWidget;

// Applies the window-level settings that a window description stores as
// dynamic properties on its top-level widget:
//   BorderStyle  "bsSingle" (fixed size) or "bsSizeable"
//   BorderIcons  any of "biSystemMenu", "biMinimize", "biMaximize", comma-separated
//   Position     "poScreenCenter": centred on the whole screen when first shown;
//                "poOwnerSide": beside its owner's window where the screen has
//                room (where the desktop lets a program place its windows)
//   PopupMode    "pmNone": a window of its own, kept above no other, though
//                its owner widget is its parent
//   OuterSize    the size of the window with its frame, applied when first shown
//   Icon         the window's icon, a picture of the program's resources
// Escape in a dialog presses the button whose Cancel property is true, if any.
// A fixed-size window keeps the size it has when this is called.
// Font point sizes are turned into the pixel heights the fonts were designed at.
void Apply_Form_Settings(QWidget *Form);
