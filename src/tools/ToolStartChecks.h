#pragma once

#include <string>

class TViewPop;

/// Whether a semi-founder tool may show its dialog.
struct TToolStart {
    bool Go = false;
    /// Shown when the tool does not go on; empty when it stops silently.
    std::string Message;
};

/// Add semifounder parents on the base population `base` (null without one): nothing
/// without individuals; "Project must be saved first" when the project has unsaved
/// changes or no project file yet (ProjectName empty); "No semi-founders in population"
/// when no member of `base` is a semi-founder.
TToolStart AddSFparentsStart(const TViewPop* base);

/// Impute missing founder alleles: as AddSFparentsStart, but "Semifounders found in
/// population; first run 'Add semifounder parents'" when a member of `base` is a
/// semi-founder.
TToolStart ImputeSFparentAllelesStart(const TViewPop* base);
