#pragma once

#include "app/options/CheckRow.h"
#include "platform/Color.h"

#include <cstdint>
#include <string>
#include <vector>

/// The pages of the view-options dialog, in tab order.
enum class TOptionsPage { Layout, Individuals, IBD, Markers, Colors, Info };
constexpr int OptionsPageCount = 6;

/// The tab captions of the pages, by TOptionsPage.
extern const char* const OptionsPageCaptions[OptionsPageCount];

/// The radio buttons of " Show in individuals ".
enum class TContentRadio { NameRbtn, IBDprobRbtn, MarkRbtn, IBDallRbtn };

/// The colour buttons whose choice goes straight into one option and its swatch.
enum class TColorButton {
    SetFixedColBtn,
    PageColBtn,
    CrossColBtn,
    Par1ColBtn,
    Par2ColBtn,
    ParSelfedColBtn
};

/// The up-down buttons beside the integer edits of the Layout page.
enum class TUpDownButton { BetwGenerUd, BetwFamUd, BetwSibUd };

/// An up-down's range and the value it last stepped to.
struct TUpDownState {
    int Min = 0;
    int Max = 100;
    int Position = 0;

    friend bool operator==(const TUpDownState&, const TUpDownState&) = default;
};

/// What the controls of the view-options dialog show, without widgets: the option editor
/// works on it, the Qt form copies it to its widgets and reads the user's input back. The
/// fields carry the names of their controls; texts are program texts.
struct TOptionsControls {
    // Layout.
    std::string BetwGenerEd;
    std::string BetwFamEd;
    std::string BetwSibEd;
    std::string CrossSizeEd;
    int PedOrientRGrp = 0; ///< 0 "Top to Bottom", 1 "Left to Right"
    bool ShowCrossCbx = true;
    TUpDownState BetwGenerUd{1, 100, 5};
    TUpDownState BetwFamUd{0, 10000, 0};
    TUpDownState BetwSibUd{0, 100, 0};

    // Individuals.
    TContentRadio Content = TContentRadio::NameRbtn; ///< the checked content radio
    bool IBDprobRbtnEnabled = true;
    bool IBDallRbtnEnabled = true;
    bool MarkRbtnEnabled = true;
    bool FixedColbtn = true; ///< "Fixed color :" checked; else "Based on trait ..."
    bool TraitColbtnEnabled = true;
    bool SetFixedColBtnEnabled = true;
    bool TraitCombxEnabled = false;
    bool SetTraitColbtnEnabled = false;
    TColor FixedColorPanel = clWhite;
    std::vector<std::string> TraitCombxItems;
    int TraitCombxIndex = -1; ///< -1: no item, an empty text

    // IBD.
    bool IBDPageVisible = true;
    std::vector<std::string> LinkGrpCombxItems;
    int LinkGrpCombxIndex = -1;
    std::string ProbWidthEd;
    std::string ProbHeightEd;
    std::string BoldEd;
    std::string ItalEd;
    /// Rows of the haplotype colour list (the founder alleles) and the selected one.
    int AlleleCombxCount = 0;
    int AlleleCombxIndex = -1;

    // Markers.
    bool MarkersPageVisible = true;
    bool MrkNameRbtn = false; ///< "by Name" checked; else "by Position"
    /// The marker list: name, linkage group and position of each row, and the global locus
    /// index each row stands for.
    std::vector<TCheckRow> MarkerLview;
    std::vector<int> MarkerLoci;
    int MarkerLviewCurrent = -1;
    /// Rows of the marker-code colour list (the colour codes) and the selected one.
    int MarkColorCombxCount = 0;
    int MarkColorCombxIndex = -1;

    // Colors.
    TColor PageColPanel = clWhite;
    TColor CrossColPanel = clBlack;
    TColor Par1ColPanel = clRed;
    TColor Par2ColPanel = clBlue;
    TColor ParSelfedColPanel = clPurple;
    std::string Par1ColBtnCaption = "Line to parent 1 ...";
    std::string Par2ColBtnCaption = "Line to parent 2 ...";

    // Info.
    bool InfoSelChbx = true;
    bool InfoParentsChbx = true;
    std::vector<TCheckRow> InfoTraitChlist;

    // The dialog.
    TOptionsPage ActivePage = TOptionsPage::Layout;
    /// The object name of the control that has (or is to get) the focus.
    std::string FocusControl;
    /// The edit whose whole text is to be selected; empty for none.
    std::string SelectedEdit;

    friend bool operator==(const TOptionsControls&, const TOptionsControls&) = default;
};
