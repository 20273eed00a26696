/*
 * Tests of the Help menu commands on the main window. The manual is looked up first in ProgramDir
 * and then in the shared documentation directory below its parent. The path found goes to the
 * fixture's Dialogs.Opened, and when neither place has it one message names both. The About box is
 * checked while open: it is modal, its OK button closes it with result 1, and a click on the first
 * web label opens the address. After it closes, its texts, cursors and colours are checked.
 */
#include "app/help/HelpCommands.h"

#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/help/AboutboxForm.h"
#include "common/TempDir.h"
#include "data/DataStore.h"

#include <filesystem>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST_F(MainWindowTest, ManualOpensFromTheProgramOrTheDocumentationDirectory) {
    TMainForm& form = MakeForm();
    TTempDir root;
    const std::string bin = root.Path() + "bin/";
    const std::string doc = root.Path() + "share/doc/arbolux/";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(doc);
    const std::string savedProgramDir = ProgramDir;
    // ProgramDir is global state read by the manual command; it is restored at the end so later
    // tests see the original directory.
    ProgramDir = bin;

    // Neither: the message names both places.
    Probe(form).Actions().HelpManual->trigger();
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"The manual ArboluxManual.pdf was not found in " + bin +
                                       " or " + doc});
    EXPECT_TRUE(Dialogs.Opened.empty());

    // With only the documentation copy present, the first trigger opens that one; once the program
    // directory also has the file, the second trigger opens the program directory's copy instead,
    // which fixes the search order.
    root.Write("share/doc/arbolux/ArboluxManual.pdf", "%PDF-1.4\n");
    Probe(form).Actions().HelpManual->trigger();
    root.Write("bin/ArboluxManual.pdf", "%PDF-1.4\n");
    Probe(form).Actions().HelpManual->trigger(); // the program's own directory comes first
    EXPECT_EQ(Dialogs.Opened,
              (std::vector<std::string>{doc + "ArboluxManual.pdf", bin + "ArboluxManual.pdf"}));
    // The two successful triggers add no message, so only the earlier "not found" one remains.
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
    ProgramDir = savedProgramDir;
}

TEST_F(MainWindowTest, AboutBoxShowsTheProgramAndOpensItsWebAddress) {
    TMainForm& form = MakeForm();
    TAboutboxForm& about = Probe(form).AboutBox();
    int result = -1;
    // The queued call runs only once an event loop turns, which happens while the modal box is
    // shown. It checks and clicks inside the box, and the OK click ends the dialog so the trigger
    // returns.
    QTimer::singleShot(0, &about, [&] {
        EXPECT_TRUE(about.isVisible());
        EXPECT_TRUE(about.isModal());
        QTest::mouseClick(&NamedChild<QLabel>(about, "Website1Lbl"), Qt::LeftButton);
        NamedChild<QPushButton>(about, "OkPanel").click();
    });
    // Connected before the trigger so the code passed to finished is caught; it stays -1 if the
    // box never finishes.
    QObject::connect(&about, &QDialog::finished, &about, [&](int r) { result = r; });
    Probe(form).Actions().HelpAbout->trigger();

    EXPECT_EQ(result, 1);
    EXPECT_EQ(NamedChild<QLabel>(about, "SoftwareLbl").text(), "Arbolux");
    EXPECT_FALSE(NamedChild<QLabel>(about, "DescriptionLbl").text().isEmpty());
    EXPECT_EQ(NamedChild<QLabel>(about, "VersionLbl").text(), "Version " ARBOLUX_VERSION);
    EXPECT_EQ(NamedChild<QLabel>(about, "Website1Lbl").text(), TAboutboxForm::WebAddress);
    EXPECT_EQ(Dialogs.Opened, std::vector<std::string>{TAboutboxForm::WebAddress});
    EXPECT_EQ(NamedChild<QPushButton>(about, "OkPanel").text(), "O&K");
    // Only the first web label acts as a link: the second keeps an ordinary cursor.
    EXPECT_EQ(NamedChild<QLabel>(about, "Website1Lbl").cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NE(NamedChild<QLabel>(about, "Website2Lbl").cursor().shape(), Qt::PointingHandCursor);
    for (const QWidget* w : {static_cast<QWidget*>(&about),
                             static_cast<QWidget*>(&NamedChild<QFrame>(about, "SoftwarePanel")),
                             static_cast<QWidget*>(&NamedChild<QFrame>(about, "ButtonPanel"))})
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 180))
            << w->objectName().toStdString();
    EXPECT_EQ(NamedChild<QPushButton>(about, "OkPanel").palette().color(QPalette::Button),
              QColor(255, 255, 150));
    EXPECT_EQ(NamedChild<QLabel>(about, "SoftwareLbl").palette().color(QPalette::WindowText),
              QColor(Qt::blue));
}
