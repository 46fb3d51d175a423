#pragma once

// On X11 copied text lives only as long as the program that owns it.  At
// exit, when the program still owns the clipboard and no clipboard manager
// runs to take the text over (Qt hands it to one when one does), a small
// process of the program's own keeps serving it.
void Keep_Clipboard_After_Exit();
