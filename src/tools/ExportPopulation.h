#pragma once

#include "charts/ViewPop.h"

#include <string>
#include <vector>

/// The individuals that a population data export writes: a population outside the tree
/// holding the members of the exported population and, added to them, the missing parents
/// of its semi-founders as far as the data have them (AddIndividuals with addParents).
/// Semi-founders here are members from a cross with exactly one member parent.
///
/// Example:
///     TExportPopulation exported(*CurrentViewPop);
///     if (!exported.Warning().empty()) dialogs.ShowMessage(exported.Warning());
///     SavePopulationExport(path, exported);
class TExportPopulation {
public:
    /// Fills the export population from `source`, which must outlive this object (the
    /// file's head names it).
    explicit TExportPopulation(const TViewPop& source);
    TExportPopulation(const TExportPopulation&) = delete;
    TExportPopulation& operator=(const TExportPopulation&) = delete;

    /// The population that was exported.
    const TViewPop& Source() const { return Origin; }
    /// The members written, in ascending global index (pedigree order).
    const TViewPop& Members() const { return Pop; }
    /// Number of individuals added to the source's members (never negative).
    int Added() const { return Pop.VPICount() - Origin.VPICount(); }
    /// VPIs in Members() of the semi-founders that remain, ascending: the members that the
    /// file's semi-founder list names.
    const std::vector<int>& SemiFounders() const { return Remaining; }
    bool SemiFoundersRemain() const { return !Remaining.empty(); }
    /// The message to show before the file is saved (ExportWarning); empty when none.
    std::string Warning() const;

private:
    const TViewPop& Origin;
    TViewPop Pop;
    std::vector<int> Remaining;
};
