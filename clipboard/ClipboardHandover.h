#pragma once

#include "Keeping.h"

#include <QString>

// Copied text lives only as long as the program that owns it, unless
// something takes it over.  At exit, where the program still owns the
// clipboard with a code it copied, a clipboard manager or the program's
// helper takes it (X11Handover.h, WaylandHandover.h).  The helper serves
// the code until another program copies, then ends.
TKeeping Keep_Clipboard_After_Exit();

// For a program with no window (--pick --copy): puts Text on the clipboard
// so that it stays after the program ends, however the desktop lets a
// program without a window do it, or says why it cannot.  It leaves the
// clipboard as it was where it fails.
TKeeping Copy_And_Keep(const QString &Text);
