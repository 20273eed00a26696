// The button handlers of the view-options dialog: colours, trait colours, founder-allele
// and marker-code colours, fonts, the Info page and the defaults.

#include "app/options/OptionsEditor.h"
#include "charts/ColorHelpers.h"
#include "charts/OptionsIni.h"
#include "charts/ViewOptionsText.h"
#include "data/DataStore.h"
#include "platform/Exception.h"

#include <algorithm>

namespace {

// A letter or label trait of at most this many categories has one colour per category;
// other traits run on the continuous scale.
constexpr int MaxDiscreteCategories = 35;

// Valid trait indices run from 0 to TraitCount()-1.
bool ValidTrait(int t) {
    return t >= 0 && t < TraitCount();
}

// Indexes IndivDatum without a check, so callers test ValidTrait first.
bool IsCategoryTrait(int t) {
    const uint8_t type = IndivDatum[size_t(t)].Type;
    return type == ttLetter || type == ttLabel;
}

} // namespace

// The switch has no default, so a value outside the enum leaves option null and reaches the
// message below.
void TOptionsEditor::ColorbtnClick(TColorButton button) {
    TColor* option = nullptr;
    TColor* swatch = nullptr;
    switch (button) {
    case TColorButton::SetFixedColBtn:
        option = &Options.IBackCol;
        swatch = &Controls.FixedColorPanel;
        break;
    case TColorButton::PageColBtn:
        option = &Options.PageCol;
        swatch = &Controls.PageColPanel;
        break;
    case TColorButton::CrossColBtn:
        option = &Options.CrossCol;
        swatch = &Controls.CrossColPanel;
        break;
    case TColorButton::Par1ColBtn:
        option = &Options.Par1Col;
        swatch = &Controls.Par1ColPanel;
        break;
    case TColorButton::Par2ColBtn:
        option = &Options.Par2Col;
        swatch = &Controls.Par2ColPanel;
        break;
    case TColorButton::ParSelfedColBtn:
        option = &Options.ParSelfedCol;
        swatch = &Controls.ParSelfedColPanel;
        break;
    }
    if (!option) {
        Dialogs.ShowMessage("ColorbtnClick called from invalid source");
        return;
    }
    // The dialog works on a copy, so cancelling leaves both the option and its swatch unchanged.
    TColor color = *option;
    if (!Dialogs.ChooseColor(color)) return;
    *option = color;
    *swatch = color;
}

// The enables depend on FixedColbtn alone; OptionsToForm calls this after setting it.
void TOptionsEditor::IBackColbtnClick() {
    const bool fixed = Controls.FixedColbtn;
    Controls.SetFixedColBtnEnabled = fixed;
    Controls.TraitCombxEnabled = !fixed;
    Controls.SetTraitColbtnEnabled = !fixed;
}

void TOptionsEditor::SetTraitColbtnClick() {
    const int t = Controls.TraitCombxIndex;
    if (!ValidTrait(t)) return;
    TViewOptions& o = Options;
    // Clearing on a trait change makes PrepareTraitColors rebuild the list for the new trait's
    // category count.
    if (t != o.ColorTrait) {
        o.TraitColors.clear();
        o.ColorTrait = t;
    }
    // The continuous path is taken for non-category traits and for category traits above the
    // limit, for example a label trait with 40 categories.
    if (!IsCategoryTrait(t) || IndivDatum[size_t(t)].CategoryCount() > MaxDiscreteCategories) {
        TColor low = o.LoCol, high = o.HiCol, missing = o.MVCol;
        if (!SmallDialogs.EditContinuousColors(low, high, missing)) return;
        o.LoCol = low;
        o.HiCol = high;
        o.MVCol = missing;
        return;
    }
    // PrepareTraitColors sizes TraitColors to the category count (with a fresh gradient) when the
    // count differs and the trait radio is checked.
    PrepareTraitColors();
    std::vector<TColor> colors = o.TraitColors;
    TColor missing = o.MVCol;
    if (!SmallDialogs.EditDiscreteColors(t, colors, missing)) return;
    // Only as many colours as both lists hold are copied back, so a list of another length cannot
    // write past TraitColors.
    std::copy_n(colors.begin(), std::min(colors.size(), o.TraitColors.size()),
                o.TraitColors.begin());
    o.MVCol = missing;
}

void TOptionsEditor::PrepareTraitColors() {
    if (Controls.FixedColbtn) return;
    const int t = Controls.TraitCombxIndex;
    if (!ValidTrait(t) || !IsCategoryTrait(t)) return;
    const int categories = IndivDatum[size_t(t)].CategoryCount();
    TViewOptions& o = Options;
    // When the count already matches, the colours the user set are kept. Otherwise the list is
    // filled with LoCol and MakeTraitGradient is run over it.
    if (categories == o.TraitColCount()) return;
    o.TraitColors.assign(size_t(categories), o.LoCol);
    MakeTraitGradient(o.TraitColors, o.LoCol, o.HiCol, t);
}

void TOptionsEditor::AlleleColbtnClick() {
    const int row = Controls.AlleleCombxIndex;
    if (row < 0 || row >= Controls.AlleleCombxCount) return;
    // The selected combo row is mapped to a founder-allele index. Rows or alleles outside
    // IBDColors do nothing.
    const int allele = HaplotypeAllele(row);
    if (allele < 0 || size_t(allele) >= Options.IBDColors.size()) return;
    Dialogs.ChooseColor(Options.IBDColors[size_t(allele)]);
}

void TOptionsEditor::HomFounderBtnClick() {
    Options.HomFounders = true;
    Options.MakeIBDColors();
}

void TOptionsEditor::HeterzFounderBtnClick() {
    Options.HomFounders = false;
    Options.MakeIBDColors();
}

void TOptionsEditor::AllSamebtnClick() {
    Options.HomFounders = false;
    TColor color = clBlack;
    // The dialog starts at black, and only OK changes the colours, but HomFounders is already
    // cleared before the dialog opens.
    if (Dialogs.ChooseColor(color))
        std::fill(Options.IBDColors.begin(), Options.IBDColors.end(), color);
}

void TOptionsEditor::CodeColbtnClick() {
    const int row = Controls.MarkColorCombxIndex;
    // The row must lie within both the combo's rows and MarkCodeColors.
    if (row < 0 || row >= Controls.MarkColorCombxCount ||
        size_t(row) >= Options.MarkCodeColors.size())
        return;
    Dialogs.ChooseColor(Options.MarkCodeColors[size_t(row)]);
}

void TOptionsEditor::INameFontbtnClick() {
    SmallDialogs.ChooseFont("Individual names font", Options.INameFont);
}

void TOptionsEditor::AlleleFontbtnClick() {
    SmallDialogs.ChooseFont("Allele font", Options.AlleleFont);
}

void TOptionsEditor::InfAllbtnClick() {
    for (TCheckRow& row : Controls.InfoTraitChlist)
        row.Checked = true;
}

void TOptionsEditor::InfNonebtnClick() {
    for (TCheckRow& row : Controls.InfoTraitChlist)
        row.Checked = false;
}

void TOptionsEditor::DefaultbtnClick() {
    std::optional<TDefaultsChoice> choice;
    // Nothing happens unless the dialog is confirmed with a choice made.
    if (!SmallDialogs.ChooseDefault(choice) || !choice) return;
    switch (*choice) {
    case TDefaultsChoice::SaveAsDefaults: {
        TStringList lines;
        // Writes Options as they stand, so text typed into the edits since the last read is not
        // included.
        WriteViewOptions(Options, lines, true);
        try {
            // Only EFileError is turned into a message; any other exception passes on to the
            // caller.
            SaveOptionsIni(lines);
        } catch (const EFileError& error) {
            Dialogs.ShowMessage(error.what());
        }
        break;
    }
    case TDefaultsChoice::PresetDefaults:
        Options.SetDefaults();
        // OptionsToForm refills every control from the new options, replacing what was typed.
        OptionsToForm();
        break;
    case TDefaultsChoice::SavedDefaults: {
        TStringList lines;
        // When the file is missing, Options and Controls stay as they are.
        if (!LoadOptionsIni(lines)) {
            Dialogs.ShowMessage("Saved options file " + OptionsIniPath() + " not found");
            break;
        }
        ReadViewOptions(Options, lines, NALLELES, true);
        OptionsToForm();
        break;
    }
    }
}
