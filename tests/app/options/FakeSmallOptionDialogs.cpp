/*
 * Each fake dialog call first records what it was given in the matching request list, then takes
 * the next queued answer. The record comes before the answer, so a cancelled call is still
 * recorded. The colour calls move their answer through a struct, so they copy its fields back into
 * the caller's references only when the answer is not a cancel.
 */
#include "FakeSmallOptionDialogs.h"

bool TFakeSmallOptionDialogs::ChooseFont(const std::string& caption, TFntAtt& font) {
    FontRequests.push_back({caption, font});
    return Fonts.Next(font, "font dialog \"" + caption + "\"");
}

bool TFakeSmallOptionDialogs::EditContinuousColors(TColor& low, TColor& high, TColor& missing) {
    TScaleColors colors{low, high, missing};
    ScaleRequests.push_back(colors);
    if (!Scales.Next(colors, "continuous colour dialog")) return false;
    low = colors.Low;
    high = colors.High;
    missing = colors.Missing;
    return true;
}

bool TFakeSmallOptionDialogs::EditDiscreteColors(int trait, std::vector<TColor>& colors,
                                                 TColor& missing) {
    // Trait goes into the record and the answer struct only. Colors and Missing reach the caller
    // after OK.
    TCategoryColors answer{trait, colors, missing};
    CategoryRequests.push_back(answer);
    if (!Categories.Next(answer, "discrete colour dialog")) return false;
    colors = answer.Colors;
    missing = answer.Missing;
    return true;
}

bool TFakeSmallOptionDialogs::ChooseDefault(std::optional<TDefaultsChoice>& choice) {
    ++DefaultRequests;
    return Defaults.Next(choice, "defaults dialog");
}

bool TFakeSmallOptionDialogs::EditIBDMarkers(int group, std::vector<bool>& checks) {
    MarkerRequests.push_back({group, checks});
    return Markers.Next(checks, "IBD-marker dialog");
}
