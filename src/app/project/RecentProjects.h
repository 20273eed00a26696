#pragma once

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class TDialogs;

/// The recent-project part of the File menu: the separator MRUbreak and, from the first
/// showing of the window on, the five items after it. Item k (1 to 5) stands for MRUList
/// entry k - 1: the File menu gives it that entry's caption and shows only the used ones,
/// and choosing it opens that entry's project.
class TRecentProjects {
public:
    /// Appends MRUbreak, hidden, to `fileMenu`. `open` opens a recent project; it runs
    /// inside the guard, with messages to `dialogs`.
    TRecentProjects(QMenu& fileMenu, TDialogs& dialogs,
                    std::function<void(const std::string& path)> open);

    /// Appends the five items after MRUbreak, captioned "&1" to "&5" and hidden.
    void CreateItems();

    /// The File menu opens: MRUbreak shows when an entry is used; item k shows when entry
    /// k - 1 is used, captioned MRUItemCaption(k, entry).
    void FileMenuClick();

    /// Enables or disables the items; they start a data read, so they are disabled while
    /// one runs.
    void SetEnabled(bool enabled);

    QAction* Break() const { return MRUbreak; }
    const std::vector<QAction*>& Items() const { return MRUItems; }

private:
    /// Item k + 1 was chosen: opens entry k as it is now, unless it is free or a data file
    /// is being read.
    void MRUItemClick(int k);

    QMenu& FileMenu;
    TDialogs& Dialogs;
    std::function<void(const std::string&)> Open;
    QAction* MRUbreak;
    std::vector<QAction*> MRUItems;
};
