#include "tools/ToolStartChecks.h"

#include "data/DataStore.h"
#include "tools/SemiFounderParents.h"

namespace {

TToolStart Refuse(const std::string& message) {
    return {false, message};
}

// The checks both tools share; Go when they pass.
TToolStart SavedProjectStart(const TViewPop* base) {
    if (IndivCount() < 1 || !base) return Refuse("");
    // A project without a file could not be opened again afterwards.
    if (!ProjectSaved || ProjectName.empty()) return Refuse("Project must be saved first");
    return {true, ""};
}

} // namespace

TToolStart AddSFparentsStart(const TViewPop* base) {
    TToolStart start = SavedProjectStart(base);
    if (start.Go && !HasSemiFounders(*base)) return Refuse("No semi-founders in population");
    return start;
}

TToolStart ImputeSFparentAllelesStart(const TViewPop* base) {
    TToolStart start = SavedProjectStart(base);
    if (start.Go && HasSemiFounders(*base))
        return Refuse("Semifounders found in population; first run 'Add semifounder parents'");
    return start;
}
