/*
 * Puts the recent-project separator and items into the File menu and ties each item to an MRUList
 * entry by its index. Until CreateItems runs, FileMenuClick only sets the separator and SetEnabled
 * touches nothing. Each opening of the menu rereads MRUList for the captions and visibility. A
 * click reads its entry afresh before calling the open function.
 */
#include "app/project/RecentProjects.h"

#include "app/dialogs/SlotGuard.h"
#include "app/project/RecentList.h"
#include "app/startup/UserSettings.h"
#include "data/DataFileReader.h"
#include "platform/qt/QtFont.h"

#include <QAction>
#include <QMenu>

TRecentProjects::TRecentProjects(QMenu& fileMenu, TDialogs& dialogs,
                                 std::function<void(const std::string& path)> open)
    : FileMenu(fileMenu), Dialogs(dialogs), Open(std::move(open)) {
    MRUbreak = FileMenu.addSeparator();
    MRUbreak->setObjectName("MRUbreak");
    MRUbreak->setVisible(false);
}

void TRecentProjects::CreateItems() {
    for (int k = 1; k <= int(MRUList.size()); ++k) {
        // The menu owns each item; its number caption is replaced by the entry's caption whenever
        // FileMenuClick runs.
        auto* item = new QAction("&" + QString::number(k), &FileMenu);
        item->setObjectName("MRUItem" + QString::number(k));
        item->setVisible(false);
        FileMenu.addAction(item);
        GuardedConnect(Dialogs, item, &QAction::triggered, item,
                       [this, k] { MRUItemClick(k - 1); });
        MRUItems.push_back(item);
    }
}

void TRecentProjects::FileMenuClick() {
    MRUbreak->setVisible(HasRecentEntries(MRUList));
    for (size_t k = 0; k < MRUItems.size(); ++k) {
        const std::string& entry = MRUList[k];
        MRUItems[k]->setVisible(!entry.empty());
        MRUItems[k]->setText(FileNameText(MRUItemCaption(int(k) + 1, entry)));
    }
}

void TRecentProjects::SetEnabled(bool enabled) {
    for (QAction* item : MRUItems)
        item->setEnabled(enabled);
}

void TRecentProjects::MRUItemClick(int k) {
    // The item stands for the entry it showed; a save asked for before the open may move
    // the entries, so the path is taken now.
    const std::string path = MRUList[size_t(k)];
    if (path.empty() || DataFileReadInProgress()) return;
    Open(path);
}
