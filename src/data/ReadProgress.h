#pragma once

#include <string>

class TLinkGrp;

// The window steps that every part of a data-file read shares. They do nothing unless the
// program runs interactively (WindowHost()), so the batch mode touches no window.

/// Lets the window process pending events (the host decides how often it really does).
void ReaderProcessMessages();

/// The stop test: raises Exception "Opening file aborted" when the progress dialog's Stop
/// button has been pressed, or when ClearData was called during the read.
void StopTest();

/// The progress section of a linkage group: "Linkage group " + its name.
std::string GroupCaption(const TLinkGrp& group);

/// The start of an ALLELES or IBDPOSITION block: the progress bar at 0 and shown.
void ShowBlockProgress();

/// After each line of such a block: one progress-bar step, pending events processed, and
/// the stop test.
void StepBlockProgress();
