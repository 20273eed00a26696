#pragma once

#include <string>

#include <QPoint>

class TRenameForm;
class TView;
class TViewOptions;

/// Edits a view's options modally (TMainForm::EditViewOptions): the window runs its
/// view-options dialog on `options`; true after OK with the edited options written into
/// `options`, false after Cancel with `options` untouched. Tests install a fake.
class TViewOptionsEditor {
public:
    virtual ~TViewOptionsEditor() = default;
    virtual bool EditViewOptions(TViewOptions& options) = 0;
};

/// What the view-tab, chart and list commands need of the main window: the tab strip,
/// the chart display, the legend, the rename dialog and the view-tab menu. TMainForm
/// gives them; tests use a recorder.
class TViewWindow {
public:
    virtual ~TViewWindow() = default;

    /// The selected tab of the tab strip: -1 none, 0 the individuals list, i >= 1 view
    /// i - 1 of CurrentViewPop.
    virtual int SelectedTab() const = 0;
    /// The selected tab's caption ("&Individuals" for the list tab, a view's name), "" with
    /// none selected.
    virtual std::string SelectedTabCaption() const = 0;
    /// Changes the selected tab's caption in place.
    virtual void SetSelectedTabCaption(const std::string& caption) = 0;
    /// Rebuilds the tabs for CurrentViewPop (FillViewTabs), selects tab `index` and shows
    /// it (MainTabctrlChange): a view's chart from page state 0, at its first zoom entry.
    virtual void RebuildTabs(int index) = 0;
    /// The chart the print, copy and save commands put out (CurrentChart()), or null.
    virtual TView* CurrentChart() const = 0;
    /// Draws the current view of CurrentViewPop again (DrawCurrentView): a dropped chart
    /// metafile is drawn anew and shown at the first zoom entry.
    virtual void DrawCurrentView() = 0;
    /// Shows the legend pages of `view` (UpdateLegend).
    virtual void UpdateLegend(TView& view) = 0;
    /// The window's rename dialog.
    virtual TRenameForm& RenameForm() = 0;
    /// Opens the view-tab menu at a point of the screen.
    virtual void PopupViewTabMenu(QPoint screenPoint) = 0;
};

/// The current view of CurrentViewPop while a view tab is shown and it is a user view
/// (index >= 1); else null. The list tab may be shown while a view is current: views added
/// from it leave the last of them current.
TView* ShownUserView(const TViewWindow& window);
