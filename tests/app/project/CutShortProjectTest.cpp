// Project files cut short (a full disk, an interrupted copy) opened through File > Open in
// the real main window: the project opens with what the file holds, and one message says
// that the file ended early, with the populations left out, before anything is saved.

#include "FileCommandsFixture.h"
#include "NamedChild.h"
#include "charts/ProjectReader.h"
#include "common/DamagedProjects.h"
#include "platform/Files.h"

#include <string_view>

#include <QApplication>
#include <QTreeView>

namespace {

class CutShortProjectTest : public FileCommandsTest {
protected:
    /// The texts of the tree view's rows in pre-order, and whether every row with children
    /// is expanded.
    std::vector<std::string> ShownTexts(bool& expanded) {
        const QTreeView& tree = NamedChild<QTreeView>(*Form, "PopTreeView");
        const QAbstractItemModel& model = *tree.model();
        std::vector<std::string> texts;
        expanded = true;
        std::vector<QModelIndex> pending;
        for (int i = model.rowCount() - 1; i >= 0; --i)
            pending.push_back(model.index(i, 0));
        while (!pending.empty()) {
            const QModelIndex index = pending.back();
            pending.pop_back();
            texts.push_back(index.data().toString().toStdString());
            if (model.rowCount(index) > 0 && !tree.isExpanded(index)) expanded = false;
            for (int c = model.rowCount(index) - 1; c >= 0; --c)
                pending.push_back(model.index(c, 0, index));
        }
        return texts;
    }
};

TEST_F(CutShortProjectTest, FileOpenShowsWhatTheFileHoldsAndSaysItEndedEarly) {
    const std::string golden = GoldenBytes("family.abx");
    for (const TCutShortProject& c : CutShortProjects()) {
        SCOPED_TRACE(c.Name);
        Dir.Write("family.abx", c.Edit(golden));
        ClearDialogs();
        Dialogs.SetNextFileName(Family());
        Actions().FileOpen->trigger();
        QApplication::processEvents();

        std::vector<TSkippedSection> leftOut;
        for (const std::string& name : c.LeftOut)
            leftOut.push_back({name, TSkipReason::ScriptUnreadable});
        EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{ProjectOpenNotice(leftOut, true)});
        EXPECT_TRUE(Dialogs.Questions.empty());
        EXPECT_EQ(NodeTexts(), c.Tree);
        bool expanded = false;
        EXPECT_EQ(ShownTexts(expanded), c.Tree);
        EXPECT_TRUE(expanded);
        ASSERT_FALSE(PopTree.Empty());
        EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
        EXPECT_EQ(Form->windowTitle(), "Arbolux - family");
        EXPECT_EQ(MRUList[0], Family());

        // Saved, the project is whole again: it reopens without a word.
        Actions().FileSave->trigger();
        EXPECT_TRUE(std::string_view(ReadFileBytes(Family())).ends_with("\r\n[FILE_END]\r\n"));
        ClearDialogs();
        Dialogs.SetNextFileName(Family());
        Actions().FileOpen->trigger();
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ(NodeTexts(), c.Tree);
    }
}

TEST_F(CutShortProjectTest, AWholeProjectOpensWithoutAMessage) {
    Dialogs.SetNextFileName(Family());
    Actions().FileOpen->trigger();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(NodeTexts(), (std::vector<std::string>{"All plants", "Line 7", "Sel", "Combined"}));
}

} // namespace
