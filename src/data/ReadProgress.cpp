#include "data/ReadProgress.h"

#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Host.h"

void ReaderProcessMessages() {
    if (THost* host = WindowHost()) host->ProcessMessages();
}

void StopTest() {
    THost* host = WindowHost();
    if (host && (host->StopRequested() || ClearDataRequested()))
        throw Exception("Opening file aborted");
}

void ShowBlockProgress() {
    if (THost* host = WindowHost()) {
        host->SetProgressPosition(0);
        host->SetProgressBarVisible(true);
    }
}

void StepBlockProgress() {
    if (THost* host = WindowHost()) {
        host->StepProgress();
        host->ProcessMessages();
        StopTest();
    }
}

std::string GroupCaption(const TLinkGrp& group) {
    return "Linkage group " + group.Name;
}
