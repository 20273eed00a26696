// The book that the build makes into ArboluxManual.pdf: which files are its chapters, the
// title page's contents, the page each chapter starts on, and the pictures.

#include "app/manual/ManualBook.h"

#include "common/TempDir.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace {

// A paint device at the PDF's resolution for the layout, and a text area of half an A4 page.
class ManualBookTest : public testing::Test {
protected:
    // The PDF writer is the layout's paint device at 300 dots per inch, so page breaks and picture
    // sizes are computed as for a real PDF; Dir is declared before Pdf, so the temporary folder
    // exists when the writer is given its file.
    ManualBookTest() : Pdf(QString::fromStdString(Dir.File("layout.pdf"))) {
        Pdf.setResolution(300);
        Doc.documentLayout()->setPaintDevice(&Pdf);
    }

    std::vector<TContentsEntry> Build(const std::vector<TManualChapter>& chapters) {
        // "Book" and "Sub" become the first two lines of the title page, which the contents test
        // checks.
        return BuildManual(Doc, chapters, Dir.Path(), Page, "Book", "Sub");
    }

    // Writes a picture of `width` x `height` pixels.
    void Picture(const std::string& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(QString::fromStdString(Dir.File(name))));
    }

    // The formats of the document's pictures, in order.
    std::vector<QTextImageFormat> Pictures() const {
        std::vector<QTextImageFormat> pictures;
        // Walks every block and every fragment in document order and keeps the fragments whose
        // format is an image, so the result lists the pictures in the order they appear in the
        // text.
        for (QTextBlock block = Doc.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    pictures.push_back(it.fragment().charFormat().toImageFormat());
        return pictures;
    }

    TTempDir Dir;
    QPdfWriter Pdf;
    QTextDocument Doc;
    // The picture test reads the first value as a text width of 1000 pixels and the third as 300
    // pixels per inch.
    const TManualPage Page{1000, 1500, 300};
};

// An empty file name, and text that begins with a level-one heading of the title, as a chapter
// file would.
TManualChapter Chapter(const std::string& title, const std::string& body) {
    return {"", title, "# " + title + "\n\n" + body + "\n"};
}

} // namespace

// Only files named with a number and ending in .md count as chapters; README.md and the .txt file
// are left out.
TEST(ManualChapters, AreTheNumberedMarkdownFilesInTheOrderOfTheirNames) {
    TTempDir dir;
    dir.Write("02-data.md", "# The data file\n\nText.\n");
    dir.Write("01-start.md", "# Getting started\r\n\r\nText.\r\n");
    dir.Write("10-limits.md", "# Limits\n");
    dir.Write("README.md", "# Not a chapter\n");
    dir.Write("03-notes.txt", "# Not a chapter either\n");
    const std::vector<TManualChapter> chapters = LoadManualChapters(dir.Path());
    std::vector<std::string> titles;
    for (const TManualChapter& chapter : chapters)
        titles.push_back(chapter.Title);
    // The titles come in name order (01, 02, 10), not in the order the files were written, and the
    // CRLF endings of 01-start.md do not reach its title.
    EXPECT_EQ(titles, (std::vector<std::string>{"Getting started", "The data file", "Limits"}));
    EXPECT_EQ(chapters[1].Text, "# The data file\n\nText.\n");
}

// A chapter whose first line is not its title must be refused with an error that names that
// chapter's file.
TEST(ManualChapters, AFolderWithoutChaptersOrAChapterWithoutTitleIsRefused) {
    TTempDir empty;
    EXPECT_THROW(LoadManualChapters(empty.Path()), EManualError);
    TTempDir untitled;
    untitled.Write("01-a.md", "# A\n");
    untitled.Write("02-b.md", "Text before any title\n# B\n");
    try {
        LoadManualChapters(untitled.Path());
        ADD_FAILURE() << "a chapter without its title line was taken";
    } catch (const EManualError& e) {
        EXPECT_NE(std::string(e.what()).find("02-b.md"), std::string::npos) << e.what();
    }
}

// Only a first line that begins with "# " yields a title, with trailing spaces and CR trimmed; a
// level-two heading, an underlined title, empty text and a hash without a space all give an empty
// title.
TEST(ManualChapters, TheTitleIsTheFirstLineAfterItsHeadingMark) {
    struct Case {
        const char* text;
        const char* title;
    } cases[] = {
        {"# Title\nbody", "Title"},
        {"# Title  \r\n", "Title"},
        {"## Section\n", ""},
        {"Title\n=====\n", ""},
        {"", ""},
        {"#Title\n", ""},
        {"# The data file", "The data file"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterTitle(c.text), c.title) << c.text;
}

TEST_F(ManualBookTest, TheTitlePageListsTheChaptersAndSectionsWithTheirPages) {
    std::string longText;
    // 120 long paragraphs make the first chapter too long for one page, so its later section
    // starts on a later page than the chapter.
    for (int k = 0; k < 120; ++k)
        longText += "A paragraph of the first chapter, long enough to fill a line or two of "
                    "the page, number " +
                    std::to_string(k) + ".\n\n";
    const std::vector<TContentsEntry> contents =
        Build({Chapter("First", "## Early\n\n" + longText +
                                    "```\ncode\n```\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n"
                                    "## Late\n\n| c | d |\n|---|---|\n| 3 | 4 |\n\nEnd."),
               Chapter("Second", "Short.")});

    // Two chapters and the two sections of the first, in document order, with level 1 for chapters
    // and level 2 for sections.
    ASSERT_EQ(contents.size(), 4u);
    EXPECT_EQ(contents[0].Title, "First");
    EXPECT_EQ(contents[0].Level, 1);
    EXPECT_EQ(contents[1].Title, "Early");
    EXPECT_EQ(contents[1].Level, 2);
    EXPECT_EQ(contents[3].Title, "Second");
    // The title page is page 1; the first chapter fills more than one page (with a code
    // block and tables, whose empty blocks the book drops, before and after a section); the
    // second, short one, starts a page of its own, the last.
    EXPECT_EQ(contents[0].Page, 2);
    EXPECT_EQ(contents[1].Page, 2);
    EXPECT_GT(contents[2].Page, 2);
    EXPECT_EQ(contents[3].Page, Doc.pageCount());
    EXPECT_GT(contents[3].Page, contents[2].Page);

    // The title page says so: each entry with its page number.
    const QString text = Doc.toPlainText();
    // The title page starts with title, subtitle and "Contents", and each entry shows as its
    // title, a tab, its page number and a line end.
    EXPECT_TRUE(text.startsWith("Book\nSub\nContents\n")) << text.left(40).toStdString();
    for (const TContentsEntry& entry : contents)
        EXPECT_TRUE(text.contains(QString::fromStdString(entry.Title) + "\t" +
                                  QString::number(entry.Page) + "\n"))
            << entry.Title;
}

// Angle brackets such as "<number>" and "<b>" must reach the page as written; a second entry
// titled After shows that the brackets did not swallow the text that follows them.
TEST_F(ManualBookTest, AngleBracketsAreTextNotMarkup) {
    const std::vector<TContentsEntry> contents =
        Build({Chapter("Limits", "Start it with /DL=<number> to draw more."),
               Chapter("After", "Text after <b>.")});
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[1].Title, "After");
    const QString text = Doc.toPlainText();
    EXPECT_TRUE(text.contains("Start it with /DL=<number> to draw more.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Text after <b>.")) << text.toStdString();
}

TEST_F(ManualBookTest, PicturesAreEmbeddedAndNoneIsWiderThanTheText) {
    // 2000 by 400 pixels is wider than the text area, while 120 by 80 fits in it.
    Picture("wide.png", 2000, 400);
    Picture("small.png", 120, 80);
    Build({Chapter("Pictures", "![A wide one](wide.png)\n\nText.\n\n![A small one](small.png)")});

    const std::vector<QTextImageFormat> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    for (const char* name : {"wide.png", "small.png"})
        EXPECT_FALSE(Doc.resource(QTextDocument::ImageResource, QUrl(name)).isNull()) << name;
    // Picture widths count pixels at 96 per inch; the text is 1000 pixels at 300 per inch.
    const double textWidth = 1000 * 96.0 / 300;
    EXPECT_DOUBLE_EQ(pictures[0].width(), textWidth);
    EXPECT_DOUBLE_EQ(pictures[0].height(), textWidth / 5);
    EXPECT_DOUBLE_EQ(pictures[1].width(), 120);
    EXPECT_DOUBLE_EQ(pictures[1].height(), 80);
}

TEST_F(ManualBookTest, APictureWithoutItsDescriptionIsRefused) {
    Picture("there.png", 10, 10);
    // An empty description between the brackets is refused even though the picture file exists.
    EXPECT_THROW(Build({Chapter("A", "Text ![](there.png)")}), EManualError);
}

// gone.png does not exist and broken.png cannot be read as an image; both, though in different
// chapters, must be named in one error, and there.png, which loads, must not be named.
TEST_F(ManualBookTest, EveryPictureThatCannotBeLoadedIsNamed) {
    Picture("there.png", 10, 10);
    Dir.Write("broken.png", "not a picture");
    try {
        Build({Chapter("A", "![There](there.png) ![Gone](gone.png)"),
               Chapter("B", "![Broken](broken.png)")});
        ADD_FAILURE() << "the missing pictures went unnoticed";
    } catch (const EManualError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("gone.png"), std::string::npos) << message;
        EXPECT_NE(message.find("broken.png"), std::string::npos) << message;
        EXPECT_EQ(message.find("there.png"), std::string::npos) << message;
    }
}
