#pragma once

/// The program: with a "/DATA=" switch the batch run (no window, no display, no settings),
/// otherwise the main window until it closes, from the window library (WindowLibrary.h),
/// which the batch run never loads. Returns the exit status: 0, or 1 when a batch run failed
/// or the window could not start. SIGXFSZ is ignored from the start.
int WinMain(int argc, char** argv);
