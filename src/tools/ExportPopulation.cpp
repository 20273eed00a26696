#include "tools/ExportPopulation.h"

#include "tools/ExportWarning.h"

TExportPopulation::TExportPopulation(const TViewPop& source) : Origin(source) {
    // The count comes from the members themselves rather than from the result of
    // AddIndividuals, which is negated (or MissingInt) when semi-founders remain; and
    // whether some remain is decided by the same test that writes the list.
    Pop.AddIndividuals(source, true);
    for (int v = 0; v < Pop.VPICount(); ++v)
        if (Pop.IsVPSemiFounder(v)) Remaining.push_back(v);
}

std::string TExportPopulation::Warning() const {
    return ExportWarning(Added(), SemiFoundersRemain());
}
