#pragma once

#include "AnswerQueue.h"
#include "app/options/SmallOptionDialogs.h"

#include <optional>
#include <string>
#include <vector>

/// The small option dialogs for tests: records what each call was given and answers from
/// answers given in advance, one per call in order: a value is written back as OK, a
/// cancelled answer returns false. A call that finds no answer waiting fails the test.
class TFakeSmallOptionDialogs : public TSmallOptionDialogs {
public:
    struct TScaleColors {
        TColor Low = 0, High = 0, Missing = 0;
        friend bool operator==(const TScaleColors&, const TScaleColors&) = default;
    };
    struct TCategoryColors {
        int Trait = -1; ///< recorded; not written back
        std::vector<TColor> Colors;
        TColor Missing = 0;
        friend bool operator==(const TCategoryColors&, const TCategoryColors&) = default;
    };
    struct TFontRequest {
        std::string Caption;
        TFntAtt Font;
    };
    struct TMarkerRequest {
        int Group = -1;
        std::vector<bool> Checks;
    };

    bool ChooseFont(const std::string& caption, TFntAtt& font) override;
    bool EditContinuousColors(TColor& low, TColor& high, TColor& missing) override;
    bool EditDiscreteColors(int trait, std::vector<TColor>& colors, TColor& missing) override;
    bool ChooseDefault(std::optional<TDefaultsChoice>& choice) override;
    bool EditIBDMarkers(int group, std::vector<bool>& checks) override;

    // The answers of the next calls; std::nullopt cancels.
    void SetNextFont(std::optional<TFntAtt> font) { Fonts.Push(std::move(font)); }
    void SetNextScaleColors(std::optional<TScaleColors> colors) { Scales.Push(colors); }
    void SetNextCategoryColors(std::optional<TCategoryColors> colors) {
        Categories.Push(std::move(colors));
    }
    /// OK with this choice (none: OK without a chosen item).
    void SetNextDefault(std::optional<TDefaultsChoice> choice) { Defaults.Push(choice); }
    void SetNextDefaultCancelled() { Defaults.Push(std::nullopt); }
    void SetNextMarkerChecks(std::optional<std::vector<bool>> checks) {
        Markers.Push(std::move(checks));
    }

    // What each call was given, in order.
    std::vector<TFontRequest> FontRequests;
    std::vector<TScaleColors> ScaleRequests;
    std::vector<TCategoryColors> CategoryRequests;
    int DefaultRequests = 0;
    std::vector<TMarkerRequest> MarkerRequests;

private:
    TAnswerQueue<TFntAtt> Fonts;
    TAnswerQueue<TScaleColors> Scales;
    TAnswerQueue<TCategoryColors> Categories;
    TAnswerQueue<std::optional<TDefaultsChoice>> Defaults;
    TAnswerQueue<std::vector<bool>> Markers;
};
