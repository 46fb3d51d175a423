#pragma once

#include <QString>

class QWidget;

// Gives Form the picture at Path as its window icon once its first frame is
// on the screen: the icon shows in a task bar, not in the window, and the
// first frame need not wait for it to be decoded.
void Set_Form_Icon(QWidget *Form, const QString &Path);
