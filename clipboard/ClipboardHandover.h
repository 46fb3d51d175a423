#pragma once

#include <cstddef>

// On X11 copied text lives only as long as the program that owns it.  At
// exit, when the program still owns the clipboard and no clipboard manager
// runs to take the text over (Qt hands it to one when one does), a small
// process of the program's own keeps serving it.
void Keep_Clipboard_After_Exit();

// Writes all of Data to a pipe; false when the reader went away, which
// leaves the program running where a plain write would end it by SIGPIPE.
bool Write_To_Pipe(int Fd, const char *Data, std::size_t Size);
