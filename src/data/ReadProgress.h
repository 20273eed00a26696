#pragma once

#include <chrono>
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

/// The progress of the ALLELES and IBDPOSITION blocks, where a read goes through millions
/// of lines. What the window shows, and the processing of its pending events, are paced by
/// time: the window is updated at the first chance and then at most once per
/// THost::ProgressInterval() milliseconds (at every chance when that is 0), never once per
/// line. Meanwhile the latest state is kept here, and an update brings the window all of
/// it: the labels as last set, the bar moved by every step since. The stop test follows
/// the processing of events after steps, so Stop is seen within about one interval.
class TMarkerProgress {
public:
    /// ReadLbl1 and ReadLbl2, as the next update shows them.
    void SetSection(std::string caption);
    void SetItem(std::string caption);
    /// The start of an ALLELES or IBDPOSITION block: the bar at 0 and shown.
    void ShowBlock();
    /// After each line of such a block: one bar step; when an update is due, the window is
    /// updated, pending events are processed and the stop test applied.
    void Step();
    /// Per locus and IBD position: when an update is due, the window is updated and pending
    /// events are processed.
    void ProcessMessages();
    /// At the end of the marker text: what the window does not show yet is shown, pending
    /// events are processed and the stop test applied.
    void Finish();

private:
    bool Due();
    void Update(bool stopTest);

    std::string Section, Item;
    bool SectionPending = false, ItemPending = false, BlockPending = false;
    int Steps = 0;
    /// The interval in milliseconds, taken from the host at the first chance.
    int Interval = -1;
    /// Chances left before the clock is read again: reading it costs more than a line.
    int ChancesToClock = 0;
    bool Updated = false;
    std::chrono::steady_clock::time_point LastUpdate;
};
