/*
 * Moves view options between TViewOptions and the widget-free control state in Controls, and
 * applies the dialog's page and focus rules. OptionsToForm fills Controls from Options and from
 * the loaded data (allele count, loci, traits, linkage groups), and hides the IBD and Markers
 * pages when the data has nothing for them. FormShow calls OptionsToForm and then picks the active
 * page and the focused control from what was active before. FormToOptions reads each visible page
 * back through ReadPage in a fixed order; ReadEdit marks a failing edit for selection and focus
 * before its error reaches the message box. ContentRbtnClick and UpDownClick change Controls only.
 */
#include "app/options/OptionsEditor.h"

#include "app/options/OptionNumbers.h"
#include "data/DataStore.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

// Indexed by the underlying value of TOptionsPage, so the order must follow that enum's
// declaration.
const char* const OptionsPageCaptions[OptionsPageCount] = {"&Layout", "Individuals", "IBD",
                                                           "Markers", "Colors",      "Info"};

namespace {

using enum TOptionsPage;

// The button that gets the focus when the remembered control cannot have it.
const std::string OkButton = "OKbtn";

// The pages in the order FormToOptions reads them, with the prefix of their messages.
struct TPageRead {
    TOptionsPage Page;
    const char* Prefix;
};
// This is not the tab order, because Markers is read before IBD, and the Layout page reports
// itself as "Other options". Order matters here because reading stops at the first failing page,
// and the pages read before it stay stored in Options.
constexpr TPageRead PageReads[] = {
    {Layout, "Error in Other options:"},    {Individuals, "Error in Individuals options:"},
    {Markers, "Error in Markers options:"}, {IBD, "Error in IBD options:"},
    {Colors, "Error in Colors options:"},   {Info, "Error in Info options:"},
};

// Every control on the pages, by object name.
const std::map<std::string, TOptionsPage>& ControlPages() {
    // The lambda runs once, on the first call, and later calls return the same map. The names must
    // match the object names of the form's widgets. Because emplace does not overwrite, a name
    // listed twice keeps the first page it was given.
    static const std::map<std::string, TOptionsPage> pages = [] {
        std::map<std::string, TOptionsPage> map;
        const std::pair<TOptionsPage, std::vector<const char*>> controls[] = {
            {Layout,
             {"BetwGenerEd", "BetwGenerUd", "PedOrientRGrp", "PedOrientRGrpItem0",
              "PedOrientRGrpItem1", "BetwFamEd", "BetwFamUd", "BetwSibEd", "BetwSibUd",
              "ShowCrossCbx", "CrossSizeEd"}},
            {Individuals,
             {"INameFontbtn", "NameRbtn", "IBDprobRbtn", "MarkRbtn", "IBDallRbtn", "FixedColbtn",
              "SetFixedColBtn", "TraitColbtn", "TraitCombx", "SetTraitColbtn"}},
            {IBD,
             {"LinkGrpCombx", "SelectMrkbtn", "ProbWidthEd", "ProbHeightEd", "AlleleCombx",
              "AlleleColbtn", "HomFounderBtn", "HeterzFounderBtn", "AllSamebtn", "BoldEd", "ItalEd",
              "AlleleFontbtn"}},
            {Markers,
             {"MarkerLview", "MrkPosRbtn", "MrkNameRbtn", "CheckAllMarkersbtn",
              "ClearAllMarkersbtn", "MarkColorCombx", "CodeColbtn", "MarkFontbtn"}},
            {Colors, {"PageColBtn", "CrossColBtn", "Par1ColBtn", "Par2ColBtn", "ParSelfedColBtn"}},
            {Info,
             {"InfoSelChbx", "InfoParentsChbx", "InfoTraitChlist", "InfAllbtn", "InfNonebtn"}},
        };
        for (const auto& [page, names] : controls)
            for (const char* name : names)
                map.emplace(name, page);
        return map;
    }();
    return pages;
}

// The buttons below the pages.
bool IsButtonRowControl(const std::string& control) {
    // These three buttons belong to no page, so ControlPage gives none for them, yet FormShow
    // gives them the focus back whatever page is active.
    return control == OkButton || control == "Cancelbtn" || control == "Defaultbtn";
}

// icIBDprob, icIBDall and icMarkers each get their own radio, and every other value, icNone
// included, checks the name radio.
TContentRadio ContentRadio(TIndivContents contents) {
    switch (contents) {
    case icIBDprob:
        return TContentRadio::IBDprobRbtn;
    case icIBDall:
        return TContentRadio::IBDallRbtn;
    case icMarkers:
        return TContentRadio::MarkRbtn;
    default:
        return TContentRadio::NameRbtn;
    }
}

// Inverse of ContentRadio, so icIBDprob becomes IBDprobRbtn and then icIBDprob again; the name
// radio gives icNone.
TIndivContents ContentOfRadio(TContentRadio radio) {
    switch (radio) {
    case TContentRadio::IBDprobRbtn:
        return icIBDprob;
    case TContentRadio::IBDallRbtn:
        return icIBDall;
    case TContentRadio::MarkRbtn:
        return icMarkers;
    default:
        return icNone;
    }
}

// A group index is valid within 0 .. LinkGrpCount()-1. The callers turn any other index into -1,
// meaning no group.
bool ValidGroup(int g) {
    return g >= 0 && g < LinkGrpCount();
}

} // namespace

TOptionsEditor::TOptionsEditor(TDialogs& dialogs, TSmallOptionDialogs& smallDialogs)
    : Dialogs(dialogs), SmallDialogs(smallDialogs) {}

// The two flags are set by OptionsToForm from the loaded data; every other page is always shown.
bool TOptionsEditor::PageVisible(TOptionsPage page) const {
    if (page == IBD) return Controls.IBDPageVisible;
    if (page == Markers) return Controls.MarkersPageVisible;
    return true;
}

// Unknown names give none, and so do the button-row names, which are not in the map.
std::optional<TOptionsPage> TOptionsEditor::ControlPage(const std::string& control) {
    const auto& pages = ControlPages();
    const auto found = pages.find(control);
    if (found == pages.end()) return std::nullopt;
    return found->second;
}

// Only the seven controls listed here can be disabled. Any other name, including one the dialog
// does not have, counts as enabled.
bool TOptionsEditor::ControlEnabled(const std::string& control) const {
    const TOptionsControls& c = Controls;
    const std::pair<const char*, bool> switched[] = {
        {"IBDprobRbtn", c.IBDprobRbtnEnabled},
        {"IBDallRbtn", c.IBDallRbtnEnabled},
        {"MarkRbtn", c.MarkRbtnEnabled},
        {"TraitColbtn", c.TraitColbtnEnabled},
        {"SetFixedColBtn", c.SetFixedColBtnEnabled},
        {"TraitCombx", c.TraitCombxEnabled},
        {"SetTraitColbtn", c.SetTraitColbtnEnabled},
    };
    for (const auto& [name, enabled] : switched)
        if (control == name) return enabled;
    return true;
}

void TOptionsEditor::OptionsToForm() {
    TOptionsControls& c = Controls;
    TViewOptions& o = Options;

    // The numbers are stored as their texts, so an invalid value only shows up when FormToOptions
    // reads the edits back.
    c.ShowCrossCbx = o.ShowCrossings;
    c.CrossSizeEd = MillimetreText(o.CrossSizeMM);
    c.PedOrientRGrp = o.LeftRight ? 1 : 0;
    c.BetwGenerEd = IntToStr(o.GenerDist);
    c.BetwFamEd = IntToStr(o.BetwFamSpace);
    c.BetwSibEd = IntToStr(o.BetwSibSpace);

    // The IBD probability radio needs at least one allele, and the "all" radio also needs founder
    // alleles. Since the second implies the first, the IBD page is visible exactly when NALLELES >
    // 0.
    c.IBDprobRbtnEnabled = NALLELES > 0;
    c.IBDallRbtnEnabled = c.IBDprobRbtnEnabled && HasFounderAlleles;
    c.IBDPageVisible = c.IBDprobRbtnEnabled || c.IBDallRbtnEnabled;
    // The marker radio and the Markers page both need at least one locus.
    c.MarkRbtnEnabled = LocusCount > 0;
    c.MarkersPageVisible = c.MarkRbtnEnabled;

    c.FixedColorPanel = o.IBackCol;
    c.TraitCombxItems.clear();
    // Without trait columns, colouring by trait is impossible, so the fixed colour is forced and
    // ColorTrait is cleared.
    if (TraitCount() == 0) {
        c.TraitColbtnEnabled = false;
        o.IFixedColor = true;
        c.TraitCombxIndex = -1;
        o.ColorTrait = -1;
    } else {
        c.TraitColbtnEnabled = true;
        for (const TIndivDatum& column : IndivDatum)
            c.TraitCombxItems.push_back(column.Name);
        // An out-of-range ColorTrait (for example 5 with 3 traits) becomes -1 and forces the fixed
        // colour, while the combo preselects the first trait so that it still shows a text.
        if (o.ColorTrait < 0 || o.ColorTrait >= TraitCount()) {
            o.ColorTrait = -1;
            c.TraitCombxIndex = 0;
            o.IFixedColor = true;
        } else {
            c.TraitCombxIndex = o.ColorTrait;
        }
    }
    c.FixedColbtn = o.IFixedColor;
    // Must come after FixedColbtn is set, because IBackColbtnClick derives the three enables from
    // it.
    IBackColbtnClick();

    // This may make IBD or Markers active even when the data hides that page, for example when
    // IndivContents is icMarkers and there are no loci. The check below undoes that.
    ContentRbtnClick(ContentRadio(o.IndivContents));

    if ((c.ActivePage == IBD || c.ActivePage == Markers) && !PageVisible(c.ActivePage))
        c.ActivePage = Individuals;

    // Recorded so that LinkGrpCombxChange, which FormShow calls next, can tell whether the chosen
    // group differs from the one the table was made for.
    MarkerTableGroup = ValidGroup(o.LG) ? o.LG : -1;
    c.LinkGrpCombxItems.clear();
    if (c.IBDPageVisible) {
        for (const auto& group : LinkGrp)
            c.LinkGrpCombxItems.push_back(group->Name);
        // The option's group when it is valid, otherwise the first group, otherwise -1 when there
        // are no groups.
        c.LinkGrpCombxIndex = ValidGroup(o.LG) ? o.LG : c.LinkGrpCombxItems.empty() ? -1 : 0;
        c.ProbWidthEd = WholeMillimetreText(o.ProbWidthMM);
        c.ProbHeightEd = WholeMillimetreText(o.ProbHeighMM);
        c.BoldEd = ThresholdText(o.ProbBig);
        c.ItalEd = ThresholdText(o.ProbSmall);
        c.AlleleCombxCount = NALLELES;
        // The first allele row is selected when there is any; AlleleColbtnClick does nothing with
        // -1.
        c.AlleleCombxIndex = NALLELES > 0 ? 0 : -1;
    } else {
        // The hidden page keeps nothing of an earlier data set.
        c.LinkGrpCombxIndex = -1;
        c.AlleleCombxCount = 0;
        c.AlleleCombxIndex = -1;
    }

    if (c.MarkersPageVisible) {
        c.MrkNameRbtn = o.MarkByName;
        FillMarkerList();
        c.MarkColorCombxCount = ColorCodeCount;
        c.MarkColorCombxIndex = ColorCodeCount > 0 ? 0 : -1;
    } else {
        // As on the IBD page, a hidden Markers page keeps no rows or selection from an earlier
        // data set.
        c.MarkerLview.clear();
        c.MarkerLoci.clear();
        c.MarkerLviewCurrent = -1;
        c.MarkColorCombxCount = 0;
        c.MarkColorCombxIndex = -1;
    }

    c.PageColPanel = o.PageCol;
    c.CrossColPanel = o.CrossCol;
    c.Par1ColPanel = o.Par1Col;
    c.Par2ColPanel = o.Par2Col;
    c.ParSelfedColPanel = o.ParSelfedCol;

    c.InfoSelChbx = o.InfoSelected;
    c.InfoParentsChbx = o.InfoParents;
    c.InfoTraitChlist.clear();
    // One row per trait. A row is checked only when InfoTraits has a nonzero entry at its index,
    // so traits beyond the end of InfoTraits start unchecked.
    for (int t = 0; t < TraitCount(); ++t)
        c.InfoTraitChlist.push_back({{IndivDatum[size_t(t)].Name},
                                     size_t(t) < o.InfoTraits.size() && o.InfoTraits[size_t(t)]});
}

// The page and focus are saved before OptionsToForm, because it and ContentRbtnClick may change
// ActivePage.
void TOptionsEditor::FormShow() {
    const TOptionsPage page = Controls.ActivePage;
    const std::string control = Controls.FocusControl;
    // Drops an edit selection left by an earlier failed read.
    Controls.SelectedEdit.clear();
    OptionsToForm();
    LinkGrpCombxChange();

    const TIndivContents contents = Options.IndivContents;
    // For example, Markers shown last with IndivContents icNone gives Individuals with the focus
    // on OK, even when the Markers page is visible.
    if ((page == Markers && contents != icMarkers) ||
        (page == IBD && contents != icIBDprob && contents != icIBDall)) {
        Controls.ActivePage = Individuals;
        Controls.FocusControl = OkButton;
        return;
    }
    // When the saved page is hidden, the page chosen by OptionsToForm stays active.
    if (PageVisible(page)) Controls.ActivePage = page;
    const std::optional<TOptionsPage> controlPage = ControlPage(control);
    // A button-row control always gets the focus back. Any other control must stand on the
    // now-active, visible page and be enabled. An empty or unknown name matches neither case, so
    // the focus goes to OK.
    const bool restore =
        IsButtonRowControl(control) || (controlPage && *controlPage == Controls.ActivePage &&
                                        PageVisible(*controlPage) && ControlEnabled(control));
    Controls.FocusControl = restore ? control : OkButton;
}

// catch (...) marks the edit whatever the exception type, and throw; passes the same exception
// object on to FormToOptions.
double TOptionsEditor::ReadEdit(const std::string& control, const std::string& text, double min,
                                double max) {
    try {
        return ReadNumber(text, min, max);
    } catch (...) {
        Controls.SelectedEdit = control;
        Controls.FocusControl = control;
        throw;
    }
}

void TOptionsEditor::ReadPage(TOptionsPage page) {
    TOptionsControls& c = Controls;
    TViewOptions& o = Options;
    switch (page) {
    case Layout:
        o.ShowCrossings = c.ShowCrossCbx;
        // Fields are stored in order, so if CrossSizeEd fails, ShowCrossings is already stored but
        // the later fields are not.
        o.CrossSizeMM = ScaleTrunc(ReadEdit("CrossSizeEd", c.CrossSizeEd, 0, 999.9), 100);
        o.LeftRight = c.PedOrientRGrp == 1;
        // std::trunc drops any fraction that ReadNumber accepts, so 5.7 gives 5.
        o.GenerDist = int(std::trunc(ReadEdit("BetwGenerEd", c.BetwGenerEd, 0, 100)));
        o.BetwFamSpace = int(std::trunc(ReadEdit("BetwFamEd", c.BetwFamEd, 0, 10000)));
        o.BetwSibSpace = int(std::trunc(ReadEdit("BetwSibEd", c.BetwSibEd, 0, 100)));
        break;
    case Individuals:
        o.IndivContents = ContentOfRadio(c.Content);
        o.IFixedColor = c.FixedColbtn;
        // A combo index outside the trait range stores -1. PrepareTraitColors reads the controls,
        // not the values just stored.
        o.ColorTrait =
            c.TraitCombxIndex >= 0 && c.TraitCombxIndex < TraitCount() ? c.TraitCombxIndex : -1;
        PrepareTraitColors();
        break;
    case Markers:
        ReadMarkerSelection();
        break;
    case IBD: {
        // An invalid combo index stores -1 (no group) instead of failing.
        o.LG = ValidGroup(c.LinkGrpCombxIndex) ? c.LinkGrpCombxIndex : -1;
        o.ProbWidthMM = ScaleTrunc(ReadEdit("ProbWidthEd", c.ProbWidthEd, 0, 999.9), 100);
        o.ProbHeighMM = ScaleTrunc(ReadEdit("ProbHeightEd", c.ProbHeightEd, 0, 999.9), 100);
        // Bold is read first because its value is the upper bound for ItalEd; with bold 0.8, an
        // italic value of 0.9 fails.
        const double bold = ReadEdit("BoldEd", c.BoldEd, 0, 1.1);
        o.ProbBig = ScaleTrunc(bold, 10000);
        o.ProbSmall = ScaleTrunc(ReadEdit("ItalEd", c.ItalEd, 0, bold), 10000);
        break;
    }
    case Colors:
        break; // the colour buttons store their colours at once
    case Info:
        o.InfoSelected = c.InfoSelChbx;
        o.InfoParents = c.InfoParentsChbx;
        // New entries start at 1, then every entry that has a row in the checklist is overwritten
        // from that row's check.
        o.InfoTraits.resize(size_t(TraitCount()), 1);
        for (size_t t = 0; t < o.InfoTraits.size() && t < c.InfoTraitChlist.size(); ++t)
            o.InfoTraits[t] = c.InfoTraitChlist[t].Checked ? 1 : 0;
        break;
    }
}

// Each page is made active before it is read, so a failure leaves its page showing. The early
// return skips restoring the page that was active before.
bool TOptionsEditor::FormToOptions() {
    const TOptionsPage before = Controls.ActivePage;
    for (const TPageRead& read : PageReads) {
        if (!PageVisible(read.Page)) continue;
        Controls.ActivePage = read.Page;
        try {
            ReadPage(read.Page);
        } catch (const std::exception& error) {
            // The message is the page prefix, a line feed, and the exception's text.
            Dialogs.ShowMessage(std::string(read.Prefix) + "\n" + error.what());
            return false;
        }
    }
    Controls.ActivePage = before;
    return true;
}

bool TOptionsEditor::FormCloseQuery(bool ok) {
    // With Cancel, the short-circuit skips FormToOptions, so nothing typed is read.
    return !ok || FormToOptions();
}

// Any convention other than 0 or 1 restores the neutral captions that TOptionsControls starts
// with.
void TOptionsEditor::SetParentCaptions(int convention) {
    const char* const female = "Line to female parent ...";
    const char* const male = "Line to male parent ...";
    switch (convention) {
    case 0:
        Controls.Par1ColBtnCaption = female;
        Controls.Par2ColBtnCaption = male;
        break;
    case 1:
        Controls.Par1ColBtnCaption = male;
        Controls.Par2ColBtnCaption = female;
        break;
    default:
        Controls.Par1ColBtnCaption = "Line to parent 1 ...";
        Controls.Par2ColBtnCaption = "Line to parent 2 ...";
        break;
    }
}

// The name radio leaves the active page as it is.
void TOptionsEditor::ContentRbtnClick(TContentRadio radio) {
    Controls.Content = radio;
    if (radio == TContentRadio::IBDprobRbtn || radio == TContentRadio::IBDallRbtn)
        Controls.ActivePage = IBD;
    else if (radio == TContentRadio::MarkRbtn)
        Controls.ActivePage = Markers;
}

void TOptionsEditor::UpDownClick(TUpDownButton button, int step) {
    TUpDownState* state = nullptr;
    std::string* text = nullptr;
    switch (button) {
    case TUpDownButton::BetwGenerUd:
        state = &Controls.BetwGenerUd;
        text = &Controls.BetwGenerEd;
        break;
    case TUpDownButton::BetwFamUd:
        state = &Controls.BetwFamUd;
        text = &Controls.BetwFamEd;
        break;
    case TUpDownButton::BetwSibUd:
        state = &Controls.BetwSibUd;
        text = &Controls.BetwSibEd;
        break;
    default:
        return;
    }
    // Position is the fallback used when the edit holds no integer; after the call, value holds
    // whatever TryStrToInt leaves in it.
    int32_t value = state->Position;
    TryStrToInt(*text, value);
    // The sum is taken in 64 bits so it cannot overflow before clamping. For example, BetwGenerUd
    // with text "150" and step 1 gives 100, and with text "0" and step -1 it gives 1.
    const int64_t next = std::clamp<int64_t>(int64_t(value) + step, state->Min, state->Max);
    state->Position = int(next);
    *text = IntToStr(next);
}
