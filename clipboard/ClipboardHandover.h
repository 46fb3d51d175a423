#pragma once

#include <QString>

#include <cstddef>

// Copied text lives only as long as the program that owns it, unless
// something takes it over.  At exit, where the program still owns the
// clipboard with a code it copied:
//   X11 and XWayland: a clipboard manager that says it saved it (the
//     freedesktop SAVE_TARGETS handshake) takes it; otherwise, or where it
//     does not answer, the program's helper keeps it;
//   Wayland: the helper keeps it where the compositor offers data-control
//     (sway and the other wlroots desktops, KDE Plasma); elsewhere (GNOME)
//     the compositor keeps the clipboard itself.
// The helper serves the code until another program copies, then ends.

struct TKeeping {
    enum TOutcome { koKept, koNotOurs, koLost };
    TOutcome Outcome = koNotOurs;
    QString Why; // where it was lost, in a few words
};

TKeeping Keep_Clipboard_After_Exit();

// For a program with no window (--pick --copy): puts Text on the clipboard
// so that it stays after the program ends, however the desktop lets a
// program without a window do it, or says why it cannot.  It leaves the
// clipboard as it was where it fails.
TKeeping Copy_And_Keep(const QString &Text);

// Writes all of Data to a pipe; false when the reader went away, which
// leaves the program running where a plain write would end it by SIGPIPE.
bool Write_To_Pipe(int Fd, const char *Data, std::size_t Size);
