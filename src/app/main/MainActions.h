#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/main/ActionState.h"

#include <functional>
#include <string_view>
#include <vector>

class QAction;
class QWidget;

/// The commands of the main window as actions, created in one place with their captions,
/// shortcuts, categories (File, Chart, List, Pop, ViewTab, Tools, Help) and hints. Each
/// action's objectName is its name and its "category" property its category.
///
/// A command class attaches its commands with a rule each (Attach). UpdateActions takes the
/// window's state, gathered once, and enables exactly the actions that have a command whose
/// rule holds; an action whose command would start another read or clear the data is
/// refused and disabled while a data file is being read.
class TMainActions {
public:
    /// Creates every action, owned by `owner` and added to it, so that their shortcuts
    /// work whether or not a menu shows them. Slots run inside the exception guard, whose
    /// messages go to `dialogs`.
    TMainActions(QWidget* owner, TDialogs& dialogs);

    QAction* FileOpen;
    QAction* FileSave;
    QAction* FileSaveAs;
    QAction* FileImport;
    QAction* FileClear;
    QAction* FileExit;
    QAction* FilePrint;
    QAction* ChartCopy;
    QAction* ChartSaveAs;
    QAction* ListCopy;
    QAction* ListSaveAs;
    QAction* PopDelete;
    QAction* PopInfo;
    QAction* PopViewsSource;
    QAction* PopAddViews;
    QAction* PopCombinePops;
    QAction* PopSortAlpha;
    QAction* PopSortOrig;
    QAction* PopExportAllData;
    QAction* PopExportPopData;
    QAction* ViewTabRename;
    QAction* ViewTabDelete;
    QAction* ViewTabCopyOptions;
    QAction* ViewTabPasteOptions;
    QAction* ToolsCreateView;
    QAction* ToolsViewOptions;
    QAction* ToolsSelectRelatives;
    QAction* ToolsCreateSubpop;
    QAction* ToolsShowLegend;
    QAction* ToolsAddSFparents;
    QAction* ToolsImputeSFparentAlleles;
    QAction* HelpManual;
    QAction* HelpAbout;

    /// Every action, in table order.
    std::vector<QAction*> All() const;

    /// The action of that name, or null.
    QAction* Find(std::string_view name) const;

    /// Rule of an action: whether it is enabled in a state.
    using TRule = std::function<bool(const TActionState&)>;

    /// Makes `command` the action's command, run inside the exception guard, and `rule`
    /// the test of its enabled state. The state of the last UpdateActions applies until the
    /// next one.
    void Attach(QAction* action, std::function<void()> command, TRule rule = AlwaysEnabled);

    /// True when a command is attached to the action.
    bool Attached(const QAction* action) const;

    /// Sets the enabled state of every action from `state`.
    void UpdateActions(const TActionState& state);

private:
    struct TEntry {
        QAction* Action;
        bool StartsReadOrClear;
        bool Attached = false;
        TRule Rule;
    };
    TEntry* EntryOf(const QAction* action);
    const TEntry* EntryOf(const QAction* action) const;

    void UpdateEntry(TEntry& entry, const TActionState& state);

    TDialogs& Dialogs;
    std::vector<TEntry> Entries;
    TActionState LastState;
};
