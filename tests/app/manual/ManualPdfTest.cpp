// The manual that the build made beside the program, read back with poppler's tools (Debian's
// poppler-utils): A4 pages, every chapter's title, every picture and every font embedded; and
// Help > Manual of a program in the build tree opens it.

#include "FakeDialogs.h"
#include "app/help/AboutboxForm.h"
#include "app/help/HelpCommands.h"
#include "app/manual/ManualBook.h"
#include "common/TempDir.h"
#include "data/DataStore.h"
#include "platform/Files.h"
#include "platform/StringList.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>

#include <QProcess>

namespace {

const std::string BuiltManual = ExtractFilePath(ARBOLUX_EXE) + "ArboluxManual.pdf";

// What a poppler tool printed about the built manual; a failing or missing tool fails the
// test with its output.
std::string Poppler(const QString& tool, QStringList args = {}) {
    args << QString::fromStdString(BuiltManual);
    if (tool == "pdftotext") args << "-";
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(tool, args);
    const bool ran = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    const std::string output = process.readAllStandardOutput().toStdString();
    EXPECT_TRUE(ran && process.exitCode() == 0)
        << tool.toStdString() << " (poppler-utils) failed: " << process.errorString().toStdString()
        << " " << process.readAllStandardError().toStdString();
    return output;
}

// The pictures that the chapters show, each once.
std::set<std::string> PicturesOfTheChapters() {
    std::set<std::string> pictures;
    const std::regex picture(R"(!\[[^\]]*\]\(([^)\s]+)\))");
    for (const TManualChapter& chapter : LoadManualChapters(SourcePath("docs/manual")))
        for (std::sregex_iterator it(chapter.Text.begin(), chapter.Text.end(), picture), end;
             it != end; ++it)
            pictures.insert((*it)[1]);
    return pictures;
}

} // namespace

TEST(ManualPdf, TheBuildMakesItBesideTheProgramWithEveryChapterTitle) {
    ASSERT_TRUE(FileExists(BuiltManual)) << BuiltManual;
    EXPECT_EQ(ReadFileBytes(BuiltManual).substr(0, 5), "%PDF-");

    const std::string info = Poppler("pdfinfo");
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    // pdftotext writes a page's lines in reading order, so a title stands on a line of its own;
    // a form feed ends each page.
    std::string text = Poppler("pdftotext");
    text.erase(std::remove(text.begin(), text.end(), '\f'), text.end());
    const std::vector<TManualChapter> chapters = LoadManualChapters(SourcePath("docs/manual"));
    ASSERT_GE(chapters.size(), 8u);
    const TStringList lines = SplitLines(text);
    for (const TManualChapter& chapter : chapters)
        EXPECT_NE(std::find(lines.begin(), lines.end(), chapter.Title), lines.end())
            << chapter.Title << " (" << chapter.File << ")";
    EXPECT_EQ(text.find("ArboluxManualTitlePage"), std::string::npos);
}

TEST(ManualPdf, EveryPictureAndEveryFontIsEmbedded) {
    // pdfimages -list: two lines of heading, then one line per image drawn.
    const TStringList images = SplitLines(Poppler("pdfimages", {"-list"}));
    const std::set<std::string> pictures = PicturesOfTheChapters();
    EXPECT_FALSE(pictures.empty());
    EXPECT_GE(images.size(), pictures.size() + 2)
        << "pictures of the chapters: " << pictures.size();

    // pdffonts: two lines of heading, then per font its name, type, encoding and "emb" yes/no.
    const TStringList fonts = SplitLines(Poppler("pdffonts"));
    ASSERT_GT(fonts.size(), 2u);
    for (size_t k = 2; k < fonts.size(); ++k) {
        if (fonts[k].empty()) continue;
        EXPECT_NE(fonts[k].find("Liberation"), std::string::npos) << fonts[k];
        EXPECT_NE(fonts[k].find(" yes "), std::string::npos) << "not embedded: " << fonts[k];
    }
}

TEST(ManualPdf, HelpManualOfTheProgramInTheBuildTreeOpensIt) {
    TFakeDialogs dialogs;
    TAboutboxForm about(dialogs, nullptr);
    THelpCommands help(dialogs, about);
    const std::string saved = ProgramDir;
    ProgramDir = ExtractFilePath(ARBOLUX_EXE);
    help.HelpManualExecute();
    ProgramDir = saved;
    EXPECT_EQ(dialogs.Opened, std::vector<std::string>{BuiltManual});
    EXPECT_TRUE(dialogs.Messages.empty());
}
