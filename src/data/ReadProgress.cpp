#include "data/ReadProgress.h"

#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Host.h"

namespace {

// Lines between two readings of the clock while an update is not due: short enough that
// the slowest lines add little to the interval.
constexpr int ChancesPerClockReading = 16;

} // namespace

void ReaderProcessMessages() {
    if (THost* host = WindowHost()) host->ProcessMessages();
}

void StopTest() {
    THost* host = WindowHost();
    if (host && (host->StopRequested() || ClearDataRequested()))
        throw Exception("Opening file aborted");
}

std::string GroupCaption(const TLinkGrp& group) {
    return "Linkage group " + group.Name;
}

void TMarkerProgress::SetSection(std::string caption) {
    Section = std::move(caption);
    SectionPending = true;
}

void TMarkerProgress::SetItem(std::string caption) {
    Item = std::move(caption);
    ItemPending = true;
}

void TMarkerProgress::ShowBlock() {
    BlockPending = true;
    Steps = 0; // the bar starts again
}

void TMarkerProgress::Step() {
    ++Steps;
    if (Due()) Update(true);
}

void TMarkerProgress::ProcessMessages() {
    if (Due()) Update(false);
}

void TMarkerProgress::Finish() {
    if (SectionPending || ItemPending || BlockPending || Steps > 0)
        Update(true);
    else
        StopTest();
}

bool TMarkerProgress::Due() {
    THost* host = WindowHost();
    if (!host) return false;
    if (Interval < 0) Interval = host->ProgressInterval();
    if (Interval <= 0 || !Updated) return true;
    if (--ChancesToClock > 0) return false;
    ChancesToClock = ChancesPerClockReading;
    return std::chrono::steady_clock::now() - LastUpdate >= std::chrono::milliseconds(Interval);
}

void TMarkerProgress::Update(bool stopTest) {
    THost* host = WindowHost();
    if (!host) return;
    if (SectionPending) host->SetProgressSection(Section);
    if (ItemPending) host->SetProgressItem(Item);
    if (BlockPending) {
        host->SetProgressPosition(0);
        host->SetProgressBarVisible(true);
    }
    if (Steps > 0) host->StepProgress(Steps);
    SectionPending = ItemPending = BlockPending = false;
    Steps = 0;
    host->ProcessMessages();
    // The interval runs from the end of an update: what the update itself costs is not
    // taken from the read's time between updates.
    Updated = true;
    LastUpdate = std::chrono::steady_clock::now();
    ChancesToClock = ChancesPerClockReading;
    if (stopTest) StopTest();
}
