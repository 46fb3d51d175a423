#pragma once

// Signals that ask the program to end (logout, kill, Ctrl+C in a terminal)
// close its windows the way the close box does, so the program ends
// normally.  Their handlers only write a byte to a pipe that the event
// loop reads; no signal is blocked, so the processes the program starts
// (a D-Bus session bus, the clipboard helper) inherit none blocked.

// Before the application exists: a signal that comes early waits in the pipe.
void Install_End_Signal_Handlers();
// Once it exists: from now on each request closes every window, or ends
// every event loop where no window shows (a pick without one, the
// clipboard's hand-over after the windows have closed).  A request that an
// event loop sees before the main one runs (Qt runs some while it starts)
// waits for it.
void Watch_End_Signals();
// Right before the main event loop: a request that waited is carried out
// as the loop starts.
void End_Signals_In_Main_Loop();
