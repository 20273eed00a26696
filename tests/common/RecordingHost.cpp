/*
 * Implements the test host. Every recorded call appends one line to Calls, and tests match that
 * wording with Count, Has and Messages; the progress captions, for example, appear as "FileLbl: "
 * and "ReadLbl1: ". StepProgress and the dialog and window calls also update the public state
 * fields.
 */
#include "common/RecordingHost.h"

#include <algorithm>

// Saves the global Host and RunMode before replacing them. Nested hosts therefore restore
// correctly only when destroyed in the reverse order of their creation.
TRecordingHost::TRecordingHost() : SavedHost(Host), SavedRunMode(RunMode) {
    Host = this;
    RunMode = RunModeInteractive;
}

TRecordingHost::~TRecordingHost() {
    Host = SavedHost;
    RunMode = SavedRunMode;
}

void TRecordingHost::ShowMessage(const std::string& text) {
    Calls.push_back("ShowMessage: " + text);
}
void TRecordingHost::BeginBusy() {
    Calls.push_back("BeginBusy");
}
void TRecordingHost::EndBusy() {
    Calls.push_back("EndBusy");
}
void TRecordingHost::ProcessMessages() {
    Calls.push_back("ProcessMessages");
    // The hook runs after the line is recorded, so a test can act in the middle of a read and
    // still see where that happened.
    if (OnProcessMessages) OnProcessMessages();
}
int TRecordingHost::ProgressInterval() {
    return ProgressIntervalMs;
}
int TRecordingHost::ListTextWidth(const std::string& text) {
    // Counts bytes, not characters: with CharWidth 7, "abc" is 21 wide.
    return CharWidth * int(text.size());
}
void TRecordingHost::SetProgressFile(const std::string& path) {
    Calls.push_back("FileLbl: " + path);
}
void TRecordingHost::SetProgressSection(const std::string& caption) {
    Calls.push_back("ReadLbl1: " + caption);
}
void TRecordingHost::SetProgressItem(const std::string& caption) {
    Calls.push_back("ReadLbl2: " + caption);
}
void TRecordingHost::SetProgressRange(int max) {
    Calls.push_back("ProgressRange: " + std::to_string(max));
}
void TRecordingHost::SetProgressPosition(int position) {
    Calls.push_back("ProgressPosition: " + std::to_string(position));
}
void TRecordingHost::SetProgressBarVisible(bool visible) {
    Calls.push_back(std::string("ProgressBarVisible: ") + (visible ? "true" : "false"));
}
void TRecordingHost::StepProgress(int steps) {
    Calls.push_back("StepProgress: " + std::to_string(steps));
    Steps += steps;
    ++StepCalls;
    // Steps add up across calls. With StopAfterSteps 5, steps of 2, 2 and 2 set Stop on the third
    // call, at a total of 6, and a value of 0 stops at the first call. Stop then stays set until
    // ClearStopRequested.
    if (StopAfterSteps >= 0 && Steps >= StopAfterSteps) Stop = true;
}
void TRecordingHost::ShowProgressDialog() {
    Calls.push_back("ShowProgressDialog");
    DialogVisible = true;
}
void TRecordingHost::HideProgressDialog() {
    Calls.push_back("HideProgressDialog");
    DialogVisible = false;
}
// Not recorded, so polling leaves Calls unchanged.
bool TRecordingHost::StopRequested() {
    return Stop;
}
void TRecordingHost::ClearStopRequested() {
    Calls.push_back("ClearStopRequested");
    Stop = false;
}
void TRecordingHost::SetMainWindowEnabled(bool enabled) {
    Calls.push_back(std::string("MainWindowEnabled: ") + (enabled ? "true" : "false"));
    MainWindowEnabled = enabled;
}
void TRecordingHost::CloseLegendWindow() {
    Calls.push_back("CloseLegendWindow");
}
void TRecordingHost::HideListAndChart() {
    Calls.push_back("HideListAndChart");
}
void TRecordingHost::ClearViewTabs() {
    Calls.push_back("ClearViewTabs");
}
void TRecordingHost::ClearPopulationTree() {
    Calls.push_back("ClearPopulationTree");
}
void TRecordingHost::SetMainCaption(const std::string& caption) {
    Calls.push_back("Caption: " + caption);
}

int TRecordingHost::Count(const std::string& line) const {
    return int(std::count(Calls.begin(), Calls.end(), line));
}

bool TRecordingHost::Has(const std::string& prefix) const {
    return std::any_of(Calls.begin(), Calls.end(),
                       [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

std::vector<std::string> TRecordingHost::Messages() const {
    std::vector<std::string> out;
    for (const std::string& c : Calls)
        if (c.rfind("ShowMessage: ", 0) == 0) out.push_back(c.substr(13));
    return out;
}
