#pragma once

#include <string>

#include <QObject>

class QTabBar;
class QWidget;
class TDialogs;
class TViewPop;

/// The tab strip `MainTabctrl` over the population shown: tab 0 "&Individuals", then one tab
/// per view of the population, in its view order. A change made in code (filling, clearing,
/// selecting a tab) tells nobody: the caller shows the tab itself. A change made by the
/// user is told twice, first Changing with the tab that was left, then Changed.
///
/// Example:
///     tabs.FillViewTabs(CurrentViewPop);
///     tabs.SetTabIndex(pop.CurrentView + 1);
///     form.MainTabctrlChange();
class TViewTabs : public QObject {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes the listeners of the signals.
    explicit TViewTabs(TDialogs& dialogs, QObject* parent = nullptr);
    ~TViewTabs() override;

    /// The tab strip, for the window's layout.
    QWidget* Widget() const;

    /// Removes every tab; then, for a population, adds "&Individuals" and the name of each
    /// of its views in order, and selects the first tab.
    void FillViewTabs(const TViewPop* pop);
    /// Removes every tab.
    void Clear();
    /// Selects tab `index` (-1 none).
    void SetTabIndex(int index);
    /// The selected tab, -1 for none.
    int TabIndex() const;
    /// The number of tabs.
    int Count() const;
    /// The caption of tab `index` as a byte text of the program; "" for no tab.
    std::string TabText(int index) const;
    /// Changes the caption of tab `index` in place.
    void SetTabText(int index, const std::string& caption);
    /// The tab strip itself, for a watcher of its mouse events.
    QTabBar* TabBar() const { return MainTabctrl; }
    /// Gives the strip the input focus.
    void SetFocus();

signals:
    /// The user is leaving tab `previous` (-1 when none was selected).
    void Changing(int previous);
    /// The user selected another tab.
    void Changed();

private:
    QTabBar* MainTabctrl;
    /// The tab selected last, the one the user leaves.
    int Current = -1;
};
