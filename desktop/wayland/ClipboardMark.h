#pragma once

// On Wayland nothing tells which program set the selection.  The program
// offers its copies in one more format, named after its process, so that
// the clipboard's helper can tell them for the program's own before it
// takes them over: "application/x-quorvel-copy;pid=1234".  On X11 the time
// of a copy tells as much, and no format is added.

#include <string>

inline std::string Clipboard_Mark(long Pid)
{
    return "application/x-quorvel-copy;pid=" + std::to_string(Pid);
}
