/*
 * Implements the small option dialogs on five forms made once in the constructor: each method
 * fills its form, runs it modally with exec and copies the form's values back only when the result
 * is Accepted.
 */
#include "app/options/SmallOptionForms.h"

#include "app/options/ContinuousColorForm.h"
#include "app/options/DefaultsForm.h"
#include "app/options/DiscreteColorForm.h"
#include "app/options/FontForm.h"
#include "app/options/IBDMarkerForm.h"
#include "data/DataStore.h"

TSmallOptionForms::TSmallOptionForms(TDialogs& dialogs, QWidget* parent)
    : Font(new TFontForm(dialogs, parent)),
      ContinuousColor(new TContinuousColorForm(dialogs, parent)),
      DiscreteColor(new TDiscreteColorForm(dialogs, parent)),
      Defaults(new TDefaultsForm(dialogs, parent)), IBDMarker(new TIBDMarkerForm(dialogs, parent)) {
}

bool TSmallOptionForms::ChooseFont(const std::string& caption, TFntAtt& font) {
    Font->SetCaption(caption);
    Font->SetFontAttributes(font);
    // Any other result, including the window being closed, counts as Cancel, and `font` is left
    // untouched.
    if (Font->exec() != QDialog::Accepted) return false;
    font = Font->FontAttributes();
    return true;
}

bool TSmallOptionForms::EditContinuousColors(TColor& low, TColor& high, TColor& missing) {
    ContinuousColor->SetColors(low, high, missing);
    if (ContinuousColor->exec() != QDialog::Accepted) return false;
    low = ContinuousColor->LowColor();
    high = ContinuousColor->HighColor();
    missing = ContinuousColor->MVColor();
    return true;
}

bool TSmallOptionForms::EditDiscreteColors(int trait, std::vector<TColor>& colors,
                                           TColor& missing) {
    // The form's SetColors takes the trait last, after the colours.
    DiscreteColor->SetColors(colors, missing, trait);
    if (DiscreteColor->exec() != QDialog::Accepted) return false;
    colors = DiscreteColor->Colors();
    missing = DiscreteColor->MVColor();
    return true;
}

bool TSmallOptionForms::ChooseDefault(std::optional<TDefaultsChoice>& choice) {
    // Nothing is passed to the form before it is shown.
    if (Defaults->exec() != QDialog::Accepted) return false;
    choice = Defaults->Choice();
    return true;
}

bool TSmallOptionForms::EditIBDMarkers(int group, std::vector<bool>& checks) {
    // With three groups, indexes 0 to 2 pass and both -1 and 3 return false before the form is
    // touched.
    if (group < 0 || group >= LinkGrpCount()) return false;
    IBDMarker->SetLinkGrp(group, checks);
    if (IBDMarker->exec() != QDialog::Accepted) return false;
    checks = IBDMarker->Checks();
    return true;
}
