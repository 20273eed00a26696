#pragma once

#include <string>
#include <string_view>

class TView;
class TViewOptions;
class TViewPop;

// What the view commands do to a population and its views, without a window: the name of
// a new view, renaming, copying and pasting a view's options. The window then rebuilds its
// tabs, draws the chart and updates the legend.

/// The name of the next new view of `pop`: "View" + the smallest n >= 1 that no view of
/// the population (the overview included) has exactly; names are compared case-sensitively,
/// so "view2" does not take "View2".
std::string NewViewName(const TViewPop& pop);

/// Create View: appends a view named NewViewName with the options of a new view (the
/// built-in defaults, then "Options.ini"), lays it out (TView::Recalculate) and makes it
/// current. Clears ProjectSaved. Returns the new view's index.
int CreateView(TViewPop& pop);

/// The text without the blanks and control characters (bytes up to 32, and 127) at both
/// ends.
std::string TrimViewName(std::string_view text);

/// How a rename of a view ends.
enum class TViewRename {
    /// The view has the new name.
    Renamed,
    /// The new name is empty once trimmed: nothing changes, nothing is said.
    Empty,
    /// Another view of the population has the name: nothing changes.
    Duplicate,
    /// The name holds a double quote, which the project file cannot keep: nothing changes.
    Quote,
    /// The name holds a line break (a pasted text of several lines), at which the project
    /// file would cut it: nothing changes.
    LineBreak,
};

/// The message of a refused rename ("Duplicate View names not allowed", "A view name cannot
/// contain a double quote (\")", "A view name cannot contain a line break"); "" for a rename
/// that succeeded or changed nothing.
std::string ViewRenameMessage(TViewRename result);

/// Renames view `index` of `pop` to `text` trimmed (TrimViewName): refused when it is empty,
/// when any other view of the population (the overview included) has exactly that name, or
/// when it holds a double quote or a line break (CR or LF). A rename clears ProjectSaved, also
/// to the view's own name. An index outside the views changes nothing (Empty).
TViewRename RenameView(TViewPop& pop, int index, std::string_view text);

/// Gives `view` a copy of `options` and makes it lay out its boxes again: the cached
/// images and the chart metafile are dropped and the positions computed afresh (the
/// generation layout stays). Clears ProjectSaved. The window draws the chart afterwards.
void ApplyViewOptions(TView& view, const TViewOptions& options);

/// Copy View options: the previous copy (CopiedViewOptions) is dropped; then, when `pop` has
/// a current user view (index >= 1), its options are copied. ProjectSaved stays.
void CopyViewOptions(const TViewPop* pop);

/// Paste View options: the current user view of `pop` (index >= 1) gets a copy of
/// CopiedViewOptions by ApplyViewOptions; the copy stays for further pastes, into views of
/// any population. False, with nothing changed, without a copy, a population or a current
/// user view.
bool PasteViewOptions(TViewPop* pop);
