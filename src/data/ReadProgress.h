#pragma once

// The window steps that every part of a data-file read shares. Both do nothing unless the
// program runs interactively (WindowHost()), so the batch mode touches no window.

/// Lets the window process pending events (the host decides how often it really does).
void ReaderProcessMessages();

/// The stop test: raises Exception "Opening file aborted" when the progress dialog's Stop
/// button has been pressed, or when ClearData was called during the read.
void StopTest();
