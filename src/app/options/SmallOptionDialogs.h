#pragma once

#include "app/options/DefaultsChoice.h"
#include "charts/FntAtt.h"
#include "platform/Color.h"

#include <optional>
#include <string>
#include <vector>

/// The small dialogs of the view-options dialog, as it calls them: each fills its dialog
/// from the values given, shows it modally and returns true on OK with the values written
/// back; on Cancel it returns false and leaves them unchanged. The program uses
/// TSmallOptionForms; tests answer in advance.
class TSmallOptionDialogs {
public:
    virtual ~TSmallOptionDialogs() = default;

    /// The font dialog with this caption, editing `font`.
    virtual bool ChooseFont(const std::string& caption, TFntAtt& font) = 0;

    /// The colour dialog of a continuous trait: the colours of the lowest and the highest
    /// value and of missing values.
    virtual bool EditContinuousColors(TColor& low, TColor& high, TColor& missing) = 0;

    /// The colour dialog of letter or label trait `trait` (an index into IndivDatum): one
    /// colour per category in `colors` and the missing-value colour.
    virtual bool EditDiscreteColors(int trait, std::vector<TColor>& colors, TColor& missing) = 0;

    /// The defaults dialog: on OK `choice` is the chosen item, or none when no item was
    /// chosen.
    virtual bool ChooseDefault(std::optional<TDefaultsChoice>& choice) = 0;

    /// The IBD-marker dialog for linkage group `group` (an index into LinkGrp): one check
    /// per locus of the group, whether the IBD display shows it. False without a dialog
    /// when `group` names no group.
    virtual bool EditIBDMarkers(int group, std::vector<bool>& checks) = 0;
};
