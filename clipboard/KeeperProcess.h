#pragma once

#include "Keeping.h"

#include <QByteArray>
#include <QStringList>

// Starts the clipboard's helper with Text on its standard input and
// Arguments on its command line, and waits for its answer, running the
// event loop meanwhile: the helper may ask the program (for the time it
// took the clipboard), and the program's copy must stay while the helper
// looks at it.
TKeeping Run_Keeper(const QStringList &Arguments, const QByteArray &Text);
