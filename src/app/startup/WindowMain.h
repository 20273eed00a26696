#pragma once

/// The program's window: the Qt application, the main window (given the program arguments)
/// and its event loop until the window closes. Returns the exit status: 0, or 1 when the
/// window could not start (also when there is no display: WindowHasDisplay).
int RunWindow(int& argc, char** argv);
