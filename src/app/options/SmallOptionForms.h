#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/options/SmallOptionDialogs.h"

class QWidget;
class TContinuousColorForm;
class TDefaultsForm;
class TDiscreteColorForm;
class TFontForm;
class TIBDMarkerForm;

/// The five small option dialogs of the program, made once with the main window (their
/// parent, which deletes them) and reused; TSmallOptionDialogs on them.
class TSmallOptionForms : public TSmallOptionDialogs {
public:
    /// `dialogs` shows the colour dialog and what escapes a slot.
    TSmallOptionForms(TDialogs& dialogs, QWidget* parent);

    TFontForm& FontForm() { return *Font; }
    TContinuousColorForm& ContinuousColorForm() { return *ContinuousColor; }
    TDiscreteColorForm& DiscreteColorForm() { return *DiscreteColor; }
    TDefaultsForm& DefaultsForm() { return *Defaults; }
    TIBDMarkerForm& IBDMarkerForm() { return *IBDMarker; }

    bool ChooseFont(const std::string& caption, TFntAtt& font) override;
    bool EditContinuousColors(TColor& low, TColor& high, TColor& missing) override;
    bool EditDiscreteColors(int trait, std::vector<TColor>& colors, TColor& missing) override;
    bool ChooseDefault(std::optional<TDefaultsChoice>& choice) override;
    bool EditIBDMarkers(int group, std::vector<bool>& checks) override;

private:
    TFontForm* Font;
    TContinuousColorForm* ContinuousColor;
    TDiscreteColorForm* DiscreteColor;
    TDefaultsForm* Defaults;
    TIBDMarkerForm* IBDMarker;
};
