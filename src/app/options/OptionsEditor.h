#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/options/OptionColorRows.h"
#include "app/options/OptionsControls.h"
#include "app/options/SmallOptionDialogs.h"
#include "charts/ViewOptions.h"

#include <optional>
#include <string>

/// The view-options dialog without widgets: the options being edited, what its controls
/// show, and every rule of the dialog. The Qt form (TOptionsForm) copies Controls to its
/// widgets and the user's input back, and calls the handlers here.
///
/// Typed and selected values reach Options only through FormToOptions (OK); the choices of
/// the buttons (colours, fonts, IBD markers, founder colours, defaults) go into Options at
/// once. Dialogs are reached only through TDialogs and TSmallOptionDialogs.
///
/// Use:
///     editor.Options = view.Options;
///     editor.FormShow();                      // the dialog is shown
///     ... the user edits Controls, handlers run ...
///     if (editor.FormCloseQuery(true)) view.Options = editor.Options;   // OK
class TOptionsEditor {
public:
    /// The options start as the defaults of a new view (built-in, then "Options.ini").
    TOptionsEditor(TDialogs& dialogs, TSmallOptionDialogs& smallDialogs);

    TOptionsEditor(const TOptionsEditor&) = delete;
    TOptionsEditor& operator=(const TOptionsEditor&) = delete;

    /// The options being edited.
    TViewOptions Options;
    /// What the controls show.
    TOptionsControls Controls;

    // Moving values between Options and Controls.

    /// Every control from Options: the Layout fields, which content radios and pages are
    /// available, the fill colour (forced to the fixed colour without trait columns or with
    /// an invalid ColorTrait), the content radio (with its page switch), the IBD and Markers
    /// pages (only when visible), the colour swatches and the Info page. An unavailable
    /// active page gives way to the Individuals page.
    void OptionsToForm();

    /// The dialog is shown: OptionsToForm and LinkGrpCombxChange, then the page and the
    /// focus. The Markers or IBD page shown last, for options whose boxes show neither
    /// markers nor IBD data, gives the Individuals page with the focus on "O&K"; else the
    /// page shown last comes back when it is visible, and the control that had the focus
    /// gets it back when it is on that page (or below the pages), enabled and visible; "O&K"
    /// otherwise.
    void FormShow();

    /// Reads the pages in the order Layout, Individuals, Markers (when visible), IBD (when
    /// visible), Colors, Info into Options, each made the active page while it is read. An
    /// invalid number shows "Error in ... options:" + line feed + the reason, leaves its page
    /// active with its edit to be selected and focused, skips the later pages and returns
    /// false; the fields read before it stay stored. When all pass the page active before is
    /// active again.
    bool FormToOptions();

    /// May the dialog close? Always after Cancel (`ok` false); after OK when FormToOptions
    /// passes.
    bool FormCloseQuery(bool ok);

    /// The captions of the two parent-line buttons for the parent convention (MotherColumn):
    /// 0 parent 1 is the female, 1 parent 2 is, otherwise "parent 1" and "parent 2".
    void SetParentCaptions(int convention);

    /// Is the page shown in the tab strip? The IBD and Markers pages depend on the data.
    bool PageVisible(TOptionsPage page) const;
    /// The page a control stands on; none for the buttons below the pages and for names
    /// the dialog does not have.
    static std::optional<TOptionsPage> ControlPage(const std::string& control);
    /// Is the control enabled? (Only some controls are ever disabled.)
    bool ControlEnabled(const std::string& control) const;

    // The handlers of the Layout and Individuals pages.

    /// A content radio was clicked (or checked by OptionsToForm): the IBD radios show the
    /// IBD page, the marker radio the Markers page.
    void ContentRbtnClick(TContentRadio radio);
    /// An up-down stepped by `step`: from the integer in its edit (from its own position when
    /// the edit holds none), kept within its range, into the edit.
    void UpDownClick(TUpDownButton button, int step);

    // The colour buttons.

    /// The colour dialog starts at the button's option; OK stores the new colour in the
    /// option and its swatch. A value that is no colour button shows "ColorbtnClick called
    /// from invalid source" and changes nothing.
    void ColorbtnClick(TColorButton button);
    /// The fill-colour radios: "Fixed color :" enables its "Set", "Based on trait ..." the
    /// trait list and its "Set".
    void IBackColbtnClick();
    /// "Set" of the trait colours: another trait than ColorTrait starts afresh. Integer and
    /// real traits, and letter or label traits of more than 35 categories, edit the low,
    /// high and missing-value colours; others one colour per category and the
    /// missing-value colour.
    void SetTraitColbtnClick();
    /// With "Based on trait ..." checked and a letter or label trait selected whose category
    /// count differs from TraitColCount: TraitColors become that trait's LoCol-HiCol
    /// gradient.
    void PrepareTraitColors();

    // IBD page.

    /// The linkage group chosen in LinkGrpCombx. A group other than the one the IBD-marker
    /// table was made for drops the table (every marker shown, AllIBDmrk 1).
    void LinkGrpCombxChange();
    /// "Select markers ...": the IBD-marker dialog for the chosen group, its checks from
    /// Options; on OK every marker checked gives AllIBDmrk 1 and no table, else the table.
    void SelectMrkbtnClick();
    /// "Set ..." of the haplotype colours: the colour of the selected row's founder allele.
    void AlleleColbtnClick();
    /// "Homoz. founders" / "Heteroz. founders": HomFounders 1 / 0 and the default colours.
    void HomFounderBtnClick();
    void HeterzFounderBtnClick();
    /// "All same color ...": HomFounders 0; the colour dialog starts at black and OK gives
    /// every founder allele that colour.
    void AllSamebtnClick();

    // Markers page.

    /// The marker list: one row per locus, by position or (MarkByName) by name, checked when
    /// the marker is in MarkSel; the first row current.
    void FillMarkerList();
    /// MarkSel := the global indices of the checked rows, in row order.
    void ReadMarkerSelection();
    /// An order radio: the checks are kept, MarkByName follows "by Name", the list is
    /// refilled.
    void MrkPosRbtnClick();
    void CheckAllMarkersbtnClick();
    void ClearAllMarkersbtnClick();
    /// "Change ..." of the marker-code colours: the colour of the selected code.
    void CodeColbtnClick();

    // Fonts, Info page, defaults.

    /// "Name font ...": the font dialog "Individual names font" on INameFont.
    void INameFontbtnClick();
    /// "Allele Font ..." and "Marker font ...": the font dialog "Allele font" on AlleleFont.
    void AlleleFontbtnClick();
    void InfAllbtnClick();
    void InfNonebtnClick();
    /// "Default ...": the defaults dialog, then its choice: save Options (as they stand,
    /// without what was typed since) as "Options.ini", or replace them by the built-in or
    /// the saved defaults. Nothing without a choice.
    void DefaultbtnClick();

    /// The rows of the two colour lists.
    const TColorRows& AlleleRows() const { return Haplotypes; }
    const TColorRows& MarkCodeRows() const { return MarkCodes; }

private:
    /// ReadNumber on an edit of the controls: on an error the edit is to be selected and
    /// focused before the error passes on.
    double ReadEdit(const std::string& control, const std::string& text, double min, double max);
    /// Reads one page; raises what its fields raise.
    void ReadPage(TOptionsPage page);

    TDialogs& Dialogs;
    TSmallOptionDialogs& SmallDialogs;
    /// The group the IBD-marker table of Options was made for; -1 none.
    int MarkerTableGroup = -1;
    THaplotypeRows Haplotypes{Options, Controls};
    TMarkCodeRows MarkCodes{Options, Controls};
};
