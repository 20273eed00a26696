/*
 * Tests the Info dialog alone, with fake dialogs: the layout of its named children, how it opens
 * modally and closes, how the notes memo turns typed text into lines and back, when a flag counts
 * as chosen, and how the flag combo draws images. Each test gets a fresh form from the fixture.
 * Children are looked up by object name, so these tests follow the form's names rather than its
 * widget order. ShowsFlag compares painted output with the flag's own pixels so that the drawing
 * can be checked at a known offset.
 */
#include "app/tree/InfoForm.h"

#include "FakeDialogs.h"
#include "NamedChild.h"
#include "TypeText.h"
#include "app/tree/FlagImageList.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

// The Info dialog on its own: components, the notes' line rules and the flag list.

namespace {

class InfoFormTest : public ::testing::Test {
protected:
    QPlainTextEdit& Memo(const char* name) { return NamedChild<QPlainTextEdit>(Form, name); }
    QComboBox& Flags() { return NamedChild<QComboBox>(Form, "FlagCombx"); }
    /// The texts of the labels inside the named panel.
    std::vector<std::string> Labels(const char* panel) {
        // findChildren searches the whole subtree by default, so labels nested inside the panel's
        // layouts are collected too.
        std::vector<std::string> texts;
        for (const QLabel* label : NamedChild<QFrame>(Form, panel).findChildren<QLabel*>())
            texts.push_back(label->text().toStdString());
        return texts;
    }

    TFakeDialogs Dialogs;
    // Members are built in declaration order, so Dialogs already exists when the form is
    // constructed with it.
    TInfoForm Form{Dialogs};
};

/// True when `image` shows flag `flag`'s pixels with their top left at `at`.
bool ShowsFlag(const QImage& image, int flag, QPoint at) {
    // Only fully opaque flag pixels are compared, and the background may show through everywhere
    // else. Flag 0 has no opaque pixel, so it matches any image.
    const QImage& expected = FlagImage(flag);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixelColor(x, y).alpha() == 255 &&
                image.pixelColor(at + QPoint(x, y)) != expected.pixelColor(x, y))
                return false;
    return true;
}

TEST_F(InfoFormTest, Components) {
    EXPECT_EQ(Form.windowTitle(), "Info");
    EXPECT_EQ(Form.size(), QSize(474, 408));
    EXPECT_TRUE(Form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Form.windowFlags() & Qt::WindowCloseButtonHint);
    // The window may be maximised and closed but not minimised.
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Labels("TopPanel"), std::vector<std::string>{" Selection history"});
    QPushButton& close = NamedChild<QPushButton>(Form, "Closebtn");
    EXPECT_EQ(close.text(), "&Close");
    EXPECT_TRUE(close.isDefault());
    EXPECT_TRUE(NamedChild<QFrame>(Form, "TopPanel").isAncestorOf(&close));
    EXPECT_TRUE(Memo("SelMemo").isReadOnly());
    EXPECT_FALSE(Memo("NotesMemo").isReadOnly());
    for (const char* memo : {"SelMemo", "NotesMemo"}) {
        EXPECT_EQ(Memo(memo).horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << memo;
        EXPECT_EQ(Memo(memo).verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << memo;
    }
    // The selection memo keeps a height of at least 25 when the splitter is dragged.
    EXPECT_EQ(Memo("SelMemo").minimumHeight(), 25);
    QSplitter& splitter = NamedChild<QSplitter>(Form, "Splitter1");
    EXPECT_EQ(splitter.orientation(), Qt::Vertical);
    EXPECT_EQ(splitter.widget(0), &Memo("SelMemo"));
    EXPECT_TRUE(splitter.widget(1)->isAncestorOf(&Memo("NotesMemo")));
    EXPECT_EQ(Labels("Panel1"), (std::vector<std::string>{"  Notes", "Flag"}));
    EXPECT_TRUE(NamedChild<QFrame>(Form, "Panel1").isAncestorOf(&Flags()));
    // The five items carry only the texts "0" to "4"; the delegate test below shows that they
    // paint as images without that text.
    ASSERT_EQ(Flags().count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Flags().itemText(i), QString::number(i));
}

TEST_F(InfoFormTest, ShownModallyWithTheFocusOnTheNotesAndClosedByCloseOrEscape) {
    for (bool escape : {false, true}) {
        bool focused = false;
        // A zero-delay timer fires only once exec has started its event loop, so the lambda sees
        // the dialog shown and modal, then ends it by Escape or by Close.
        QTimer::singleShot(0, &Form, [&] {
            focused = Form.isModal() && Form.focusWidget() == &Memo("NotesMemo");
            if (escape)
                QTest::keyClick(&Form, Qt::Key_Escape);
            else
                NamedChild<QPushButton>(Form, "Closebtn").click();
        });
        const int result = Form.exec();
        EXPECT_TRUE(focused) << escape;
        // Escape rejects the dialog, so exec returns 0, and Close accepts it, returning 1.
        EXPECT_EQ(result, escape ? 0 : 1);
        EXPECT_FALSE(Form.isVisible());
    }
}

TEST_F(InfoFormTest, NotesAreLines) {
    struct Case {
        QString typed;
        TStringList lines;
    };
    // A newline ends a line rather than starting a new one: "one\n" gives {"one"}, "one\n\n" gives
    // {"one", ""}, and a lone "\n" gives a single empty line.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\n\n", {"one", ""}},
        {"\n", {""}},
        {"one\ntwo", {"one", "two"}},
        {QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                           "e \xE2\x82\xAC"),
         {"Gr\xC3\xBC\xC3\x9F"
          "e \xE2\x82\xAC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // SetNotes clears the modified state on each pass, so only the deletion and typing below
        // can set it.
        Form.SetNotes({"old"});
        EXPECT_FALSE(Form.NotesModified());
        // Selecting all and pressing Delete clears the memo as a user edit, and TypeText then
        // enters the case's text key by key.
        Memo("NotesMemo").selectAll();
        QTest::keyClick(&Memo("NotesMemo"), Qt::Key_Delete);
        TypeText(Memo("NotesMemo"), c.typed);
        EXPECT_TRUE(Form.NotesModified());
        EXPECT_EQ(Form.Notes(), c.lines);
    }
}

TEST_F(InfoFormTest, NotesComeBackAsTheyWereSet) {
    // Round trips include an empty list, lists made only of empty lines, and a line that reads
    // like a section marker; each must come back unchanged and unmodified.
    const TStringList cases[] = {
        {},
        {"one"},
        {"one", ""},
        {"", ""},
        {"a", "", "b"},
        {"[Notes_end]", "Gr\xC3\xBC\xC3\x9F"
                        "e"},
    };
    for (const TStringList& notes : cases) {
        Form.SetNotes(notes);
        EXPECT_FALSE(Form.NotesModified());
        EXPECT_EQ(Form.Notes(), notes);
    }
    // Lines of a project written elsewhere in Windows-1252 are shown as such.
    Form.SetNotes({"Caf\xE9", "Gr\xC3\xBC\xC3\x9F"
                              "e"});
    EXPECT_EQ(Memo("NotesMemo").toPlainText(), QString::fromUtf8("Caf\xC3\xA9\nGr\xC3\xBC\xC3\x9F"
                                                                 "e\n"));
    // The selection memo shows single-byte text the same way as the notes.
    Form.SetSelMemoLines({"Selection information for (sub-)population Caf\xE9", ""});
    EXPECT_EQ(Memo("SelMemo").toPlainText(),
              QString::fromUtf8("Selection information for (sub-)population Caf\xC3\xA9\n\n"));
}

TEST_F(InfoFormTest, AFlagIsTakenOnlyWhenAnotherIsChosen) {
    struct Case {
        int set;
        int shownIndex;
        int chosen; ///< -2: none chosen
        bool taken;
    };
    // Fields are set, shownIndex, chosen, taken. For example {2, 2, 4, true}: flag 2 shows item 2,
    // and choosing item 4 differs, so it is taken. Choosing 2 again is not taken. Flag 7 and flag
    // -1 are not images, so the combo shows no item (-1), and any later choice counts.
    const Case cases[] = {
        {2, 2, -2, false}, {2, 2, 2, false},   {2, 2, 4, true},  {0, 0, 0, false},
        {0, 0, 1, true},   {7, -1, -2, false}, {7, -1, 0, true}, {-1, -1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set << " " << c.chosen);
        Form.SetFlag(c.set);
        EXPECT_EQ(Flags().currentIndex(), c.shownIndex);
        // Right after SetFlag nothing is chosen; only a later change of the combo's index sets
        // FlagChosen.
        EXPECT_FALSE(Form.FlagChosen());
        if (c.chosen != -2) Flags().setCurrentIndex(c.chosen);
        EXPECT_EQ(Form.FlagChosen(), c.taken);
        if (c.taken) {
            EXPECT_EQ(Form.Flag(), c.chosen);
        }
    }
}

TEST_F(InfoFormTest, FlagItemsShowTheirImageAlone) {
    QAbstractItemDelegate* delegate = Flags().itemDelegate();
    ASSERT_NE(delegate, nullptr);
    QStyleOptionViewItem option;
    // The painted cell is 60 by 18, and the size hint must keep the same 18-pixel height.
    option.rect = QRect(0, 0, 60, 18);
    option.widget = Flags().view();
    for (int i = 0; i < 5; ++i) {
        const QModelIndex index = Flags().model()->index(i, 0);
        EXPECT_EQ(delegate->sizeHint(option, index).height(), 18);
        QImage image(60, 18, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            delegate->paint(&painter, option, index);
        }
        // The flag is drawn 5 pixels in and 1 down from the cell's top left.
        EXPECT_TRUE(ShowsFlag(image, i, QPoint(5, 1))) << i;
        int marked = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 60; ++x)
                marked += image.pixelColor(x, y) == FlagColor(i);
        // The mark has 2 columns over 10 plus 2 rows, which makes 24 pixels, and flag 0 has none.
        // Counting over the whole cell shows that nothing else, such as the item's text, was
        // painted in the flag's colour.
        EXPECT_EQ(marked, i == 0 ? 0 : 24) << "the image alone, no text";
    }

    // The closed box shows the chosen flag the same way in its field.
    Form.show();
    Flags().setCurrentIndex(3);
    const QImage shown = Flags().grab().toImage();
    QStyleOptionComboBox opt;
    opt.initFrom(&Flags());
    // The style's edit-field rectangle locates the field, and the chosen flag must sit at the same
    // (5, 1) offset inside it as in a popup item.
    const QRect field = Flags().style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                        QStyle::SC_ComboBoxEditField, &Flags());
    EXPECT_TRUE(ShowsFlag(shown, 3, field.topLeft() + QPoint(5, 1)));
    Form.hide();
}

} // namespace
