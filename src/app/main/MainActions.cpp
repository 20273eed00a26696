/*
 * Creates every main-window action from one table and decides when each is enabled. The
 * constructor makes each action disabled, with its caption, shortcut, category and tip, and stores
 * it with its read-or-clear flag and an always-true rule. Attach connects a command and its rule
 * to an action, and UpdateActions stores the gathered state and applies every entry's rule again.
 * An action stays disabled until it is attached, and one that starts a read or a clear is also
 * disabled while a read runs.
 */
#include "app/main/MainActions.h"

#include "app/dialogs/SlotGuard.h"
#include "data/DataFileReader.h"
#include "platform/qt/QtFont.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// Whether a command may start a data-file read or clear the data store: those are refused
// while a read runs, because the reader lets the window handle events meanwhile.
constexpr bool ReadOrClear = true;
constexpr bool Other = false;

struct TActionRow {
    // Pointer to the TMainActions member that the constructor fills with the new action.
    QAction* TMainActions::*Member;
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    const char* Category;
    // Becomes the tooltip only when it is not empty.
    const char* Hint;
    bool StartsReadOrClear;
};

using A = TMainActions;

// clang-format off
const TActionRow ActionTable[] = {
    {&A::FileOpen, "FileOpen", "&Open project ...", "Ctrl+O", "File", "Open project ...", ReadOrClear},
    {&A::FileSave, "FileSave", "&Save project", "Ctrl+S", "File", "Save project", Other},
    {&A::FileSaveAs, "FileSaveAs", "Save project &as ...", "", "File", "Save project as ...", Other},
    {&A::FileImport, "FileImport", "&Import datafile ...", "", "File", "Import datafile ...", ReadOrClear},
    {&A::FileClear, "FileClear", "Close project", "Ctrl+F4", "File", "Close project", ReadOrClear},
    {&A::FileExit, "FileExit", "E&xit", "Alt+F4", "File", "", ReadOrClear},
    {&A::FilePrint, "FilePrint", "&Print...", "Ctrl+P", "File", "", Other},
    {&A::ChartCopy, "ChartCopy", "&Copy chart", "", "Chart", "Copy chart", Other},
    {&A::ChartSaveAs, "ChartSaveAs", "Chart Save as ...", "", "Chart", "Save Chart as *.emf file", Other},
    {&A::ListCopy, "ListCopy", "Copy list", "", "List", "", Other},
    {&A::ListSaveAs, "ListSaveAs", "Save list as ...", "", "List", "", Other},
    {&A::PopDelete, "PopDelete", "Delete", "", "Pop", "", Other},
    {&A::PopInfo, "PopInfo", "Info", "", "Pop", "", Other},
    {&A::PopViewsSource, "PopViewsSource", "Set as Views source", "", "Pop", "", Other},
    {&A::PopAddViews, "PopAddViews", "Add Views from source", "", "Pop", "", Other},
    {&A::PopCombinePops, "PopCombinePops", "Combine subpops", "", "Pop", "", Other},
    {&A::PopSortAlpha, "PopSortAlpha", "Alphabetically", "", "Pop", "", Other},
    {&A::PopSortOrig, "PopSortOrig", "Original order", "", "Pop", "", Other},
    {&A::PopExportAllData, "PopExportAllData", "Export full population data ...", "", "Pop", "Export sorted pedigree and marker data", Other},
    {&A::PopExportPopData, "PopExportPopData", "Export subpopulation data ...", "", "Pop", "", Other},
    {&A::ViewTabRename, "ViewTabRename", "Rename View ...", "", "ViewTab", "", Other},
    {&A::ViewTabDelete, "ViewTabDelete", "Delete View", "", "ViewTab", "", Other},
    {&A::ViewTabCopyOptions, "ViewTabCopyOptions", "Copy View options", "", "ViewTab", "", Other},
    {&A::ViewTabPasteOptions, "ViewTabPasteOptions", "Paste View options", "", "ViewTab", "", Other},
    {&A::ToolsCreateView, "ToolsCreateView", "Create &View", "", "Tools", "Create View", Other},
    {&A::ToolsViewOptions, "ToolsViewOptions", "View &Options", "", "Tools", "View Options", Other},
    {&A::ToolsSelectRelatives, "ToolsSelectRelatives", "Select &Relatives", "", "Tools", "Select Relatives", Other},
    {&A::ToolsCreateSubpop, "ToolsCreateSubpop", "Create &Subpop", "", "Tools", "Create Subpopulation", Other},
    {&A::ToolsShowLegend, "ToolsShowLegend", "Show &Legend", "", "Tools", "Show legend", Other},
    {&A::ToolsAddSFparents, "ToolsAddSFparents", "&Add semifounder parents", "", "Tools", "", ReadOrClear},
    {&A::ToolsImputeSFparentAlleles, "ToolsImputeSFparentAlleles", "&Impute missing founder alleles", "", "Tools", "", ReadOrClear},
    {&A::HelpManual, "HelpManual", "&Manual", "F1", "Help", "", Other},
    {&A::HelpAbout, "HelpAbout", "&About", "", "Help", "", Other},
};
// clang-format on

} // namespace

// ActionTable's order is the order of Entries and therefore of All().
TMainActions::TMainActions(QWidget* owner, TDialogs& dialogs) : Dialogs(dialogs) {
    for (const TActionRow& row : ActionTable) {
        auto* action = new QAction(DisplayQText(row.Caption), owner);
        action->setObjectName(row.Name);
        // An empty shortcut text gives an empty key sequence, so the action has no shortcut.
        action->setShortcut(QKeySequence(row.Shortcut));
        action->setProperty("category", QString(row.Category));
        if (*row.Hint) action->setToolTip(DisplayQText(row.Hint));
        // Stays disabled until Attach and the state passed to UpdateActions allow it.
        action->setEnabled(false);
        owner->addAction(action);
        this->*row.Member = action;
        // Each entry starts unattached with AlwaysEnabled as its rule, which Attach replaces.
        Entries.push_back({action, row.StartsReadOrClear, false, AlwaysEnabled});
    }
}

std::vector<QAction*> TMainActions::All() const {
    std::vector<QAction*> actions;
    for (const TEntry& entry : Entries)
        actions.push_back(entry.Action);
    return actions;
}

QAction* TMainActions::Find(std::string_view name) const {
    for (const TEntry& entry : Entries)
        if (entry.Action->objectName().toStdString() == name) return entry.Action;
    return nullptr;
}

// Linear search over Entries; gives null for an action not created here.
TMainActions::TEntry* TMainActions::EntryOf(const QAction* action) {
    for (TEntry& entry : Entries)
        if (entry.Action == action) return &entry;
    return nullptr;
}

const TMainActions::TEntry* TMainActions::EntryOf(const QAction* action) const {
    // The const overload reuses the non-const search, which changes nothing.
    return const_cast<TMainActions*>(this)->EntryOf(action);
}

// An action not found in Entries is ignored. Otherwise its rule is replaced and its enabled state
// is set at once from the last state given to UpdateActions, or from a default TActionState if
// none has been given yet.
void TMainActions::Attach(QAction* action, std::function<void()> command, TRule rule) {
    TEntry* entry = EntryOf(action);
    if (!entry) return;
    entry->Attached = true;
    entry->Rule = std::move(rule);
    const bool guardRead = entry->StartsReadOrClear;
    GuardedConnect(Dialogs, action, &QAction::triggered, action,
                   [guardRead, command = std::move(command)] {
                       // A shortcut can still arrive between the start of a read and the
                       // next UpdateActions.
                       if (guardRead && DataFileReadInProgress()) return;
                       command();
                   });
    UpdateEntry(*entry, LastState);
}

bool TMainActions::Attached(const QAction* action) const {
    const TEntry* entry = EntryOf(action);
    return entry && entry->Attached;
}

void TMainActions::UpdateActions(const TActionState& state) {
    // Kept so that an action attached later starts from the current state.
    LastState = state;
    for (TEntry& entry : Entries)
        UpdateEntry(entry, state);
}

void TMainActions::UpdateEntry(TEntry& entry, const TActionState& state) {
    // Enabled only when attached, not blocked by a running read, and allowed by its rule; through
    // the short-circuit of &&, the rule is called only when the first two conditions hold.
    entry.Action->setEnabled(entry.Attached && !(entry.StartsReadOrClear && state.Reading) &&
                             entry.Rule(state));
}
