#pragma once

#include <QPalette>
#include <QString>

class QWidget;

// Sets one colour of a widget's palette by the platform's colour name
// ("clRed", "clSilver", ...).
void Set_Palette_Color(QWidget *Widget, QPalette::ColorRole Role, const QString &Name);

// Where a window description fixes a control's background but leaves its
// text to the desktop, the desktop's text colour may not read on it (light
// text of a dark theme on silver).  Keeps the desktop's colour where it
// reads, at a contrast of at least 4.5:1, and takes black or white where
// it does not.  Call again when the desktop's palette changes.
void Keep_Text_Readable(QWidget *Widget, QPalette::ColorRole Background, QPalette::ColorRole Text);
