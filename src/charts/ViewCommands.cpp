/*
 * Commands on the views of a population: making a new view with a free default name, renaming a
 * view with checks on the name, and replacing, copying and pasting a view's options. Every command
 * that changes the project clears ProjectSaved. Copy and paste go through the shared
 * CopiedViewOptions and act only on user views, never on view 0.
 */
#include "charts/ViewCommands.h"

#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"

#include <memory>
#include <unordered_set>

namespace {

// Space, control bytes and DEL count as blanks; the cast stops bytes above 127 from turning
// negative and being trimmed.
bool IsTrimmed(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 32 || byte == 127;
}

/// The current view of `pop` when it is a user view, else null.
TView* CurrentUserView(const TViewPop* pop) {
    // Index 0 (the overview) and any index out of range give null.
    if (!pop || pop->CurrentView < 1 || pop->CurrentView >= pop->ViewCount()) return nullptr;
    return pop->Views[size_t(pop->CurrentView)].get();
}

} // namespace

std::string NewViewName(const TViewPop& pop) {
    std::unordered_set<std::string> taken;
    for (const auto& view : pop.Views)
        taken.insert(view->Name);
    // Among n = 1 .. ViewCount + 1 one name is always free.
    for (int n = 1;; ++n) {
        std::string name = "View" + std::to_string(n);
        if (!taken.count(name)) return name;
    }
}

int CreateView(TViewPop& pop) {
    pop.AddView(NewViewName(pop), false);
    // If Recalculate raises, ProjectSaved keeps its old value.
    pop.Views.back()->Recalculate();
    ProjectSaved = false;
    return pop.CurrentView;
}

std::string TrimViewName(std::string_view text) {
    // "  Main\r\n" becomes "Main"; all-blank text becomes empty, which RenameView refuses.
    size_t first = 0, last = text.size();
    while (first < last && IsTrimmed(text[first]))
        ++first;
    while (last > first && IsTrimmed(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

std::string ViewRenameMessage(TViewRename result) {
    switch (result) {
    case TViewRename::Duplicate:
        return "Duplicate View names not allowed";
    case TViewRename::Quote:
        return "A view name cannot contain a double quote (\")";
    case TViewRename::LineBreak:
        return "A view name cannot contain a line break";
    case TViewRename::Renamed:
    case TViewRename::Empty:
        break;
    }
    return "";
}

TViewRename RenameView(TViewPop& pop, int index, std::string_view text) {
    const std::string name = TrimViewName(text);
    // Both an empty name and a bad index give Empty, for which ViewRenameMessage has no text.
    if (name.empty() || index < 0 || index >= pop.ViewCount()) return TViewRename::Empty;
    // The trimmed name is compared, and the view's own entry is skipped, so renaming a view to its
    // current name succeeds.
    for (int i = 0; i < pop.ViewCount(); ++i)
        if (i != index && pop.Views[size_t(i)]->Name == name) return TViewRename::Duplicate;
    if (name.find('"') != std::string::npos) return TViewRename::Quote;
    // Trimming has already removed line breaks at either end, so only inner ones are caught here.
    if (name.find_first_of("\r\n") != std::string::npos) return TViewRename::LineBreak;
    pop.Views[size_t(index)]->Name = name;
    ProjectSaved = false;
    return TViewRename::Renamed;
}

void ApplyViewOptions(TView& view, const TViewOptions& options) {
    view.Options = options;
    // The images and the chart were made under the old options, so both are dropped before
    // CalcPositions recomputes the sizes.
    view.ClearIndImages();
    view.ChartMetafile.reset();
    view.CalcPositions();
    ProjectSaved = false;
}

void CopyViewOptions(const TViewPop* pop) {
    // Reset first, so that copying while no user view is current leaves nothing to paste.
    CopiedViewOptions.reset();
    if (const TView* view = CurrentUserView(pop))
        CopiedViewOptions = std::make_unique<TViewOptions>(view->Options);
}

bool PasteViewOptions(TViewPop* pop) {
    TView* view = CurrentUserView(pop);
    // Without copied options or a current user view nothing changes.
    if (!CopiedViewOptions || !view) return false;
    ApplyViewOptions(*view, *CopiedViewOptions);
    return true;
}
