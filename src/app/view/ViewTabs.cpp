/*
 * Wraps the tab strip and passes on only the tab changes the user makes. Every code path that
 * changes the tabs blocks the strip's signals with QSignalBlocker and then copies the strip's
 * current index into Current. That way, the next change by the user reports the tab that was
 * really left.
 */
#include "app/view/ViewTabs.h"

#include "app/dialogs/SlotGuard.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "platform/qt/QtFont.h"

#include <QSignalBlocker>
#include <QTabBar>

TViewTabs::TViewTabs(TDialogs& dialogs, QObject* parent) : QObject(parent) {
    MainTabctrl = new QTabBar;
    MainTabctrl->setObjectName("MainTabctrl");
    MainTabctrl->setExpanding(false);
    MainTabctrl->setUsesScrollButtons(true);
    MainTabctrl->setDrawBase(false);
    // Qt tells every change of the selected tab; only the user's are passed on, code blocks
    // the strip's signals while it changes the tabs.
    GuardedConnect(dialogs, MainTabctrl, &QTabBar::currentChanged, this, [this](int index) {
        // Current still holds the tab before this change. Example: the user moves from tab 2 to
        // tab 0, and Changing(2) is emitted, then Changed.
        const int previous = Current;
        Current = index;
        emit Changing(previous);
        emit Changed();
    });
}

// The strip belongs to the window's layout once placed there, which deletes it.
TViewTabs::~TViewTabs() = default;

QWidget* TViewTabs::Widget() const {
    return MainTabctrl;
}

void TViewTabs::FillViewTabs(const TViewPop* pop) {
    const QSignalBlocker quiet(MainTabctrl);
    // Tabs are removed from the last one, so no remaining index shifts while the loop runs.
    while (MainTabctrl->count() > 0)
        MainTabctrl->removeTab(MainTabctrl->count() - 1);
    if (pop) {
        MainTabctrl->addTab("&Individuals");
        for (const auto& view : pop->Views)
            MainTabctrl->addTab(DisplayQText(view->Name));
    }
    // After the refill, QTabBar's current index is 0 when tabs were added and -1 when the strip is
    // empty.
    Current = MainTabctrl->currentIndex();
}

void TViewTabs::Clear() {
    FillViewTabs(nullptr);
}

void TViewTabs::SetTabIndex(int index) {
    const QSignalBlocker quiet(MainTabctrl);
    MainTabctrl->setCurrentIndex(index);
    Current = MainTabctrl->currentIndex();
}

int TViewTabs::TabIndex() const {
    return MainTabctrl->currentIndex();
}

std::string TViewTabs::TabText(int index) const {
    // An index outside the strip, -1 included, gives the empty text without asking the strip.
    if (index < 0 || index >= MainTabctrl->count()) return std::string();
    return StoredText(MainTabctrl->tabText(index));
}

void TViewTabs::SetTabText(int index, const std::string& caption) {
    MainTabctrl->setTabText(index, DisplayQText(caption));
}

int TViewTabs::Count() const {
    return MainTabctrl->count();
}

void TViewTabs::SetFocus() {
    MainTabctrl->setFocus();
}
