#pragma once

#include "MainWindowFixture.h"
#include "app/main/MainActions.h"
#include "app/project/FileCommands.h"
#include "app/startup/UserSettings.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "common/ScopedEnv.h"
#include "common/TempDir.h"
#include "data/DataStore.h"
#include "platform/PrivateTempDir.h"
#include "platform/Text.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QAction>

/// The file commands on a shown main window with a settings folder of its own (the recent
/// list starts empty) and the golden project's files in a temporary directory:
/// "family.txt" with "family.abx" beside it, and the same project as "other/other.abx"
/// beside its own copy of the data.
class FileCommandsTest : public MainWindowTest {
protected:
    FileCommandsTest() {
        Env.Set("XDG_CONFIG_HOME", Dir.File("config"));
        MRUList.fill("");
        ProjectDir.clear(); // as at the program's start
        PlaceFiles();
        Start();
    }
    ~FileCommandsTest() override {
        if (Form) Probe(*Form).SetProjectSteps(nullptr);
        ClearData();
        MRUList.fill("");
    }

    /// Makes and shows the window with these program arguments.
    TMainForm& Start(TStringList args = {}) {
        TMainForm& form = MakeForm(std::move(args));
        form.show();
        return form;
    }

    static std::string GoldenBytes(const std::string& name) {
        return ReadFileBytes(SourcePath("tests/charts/golden/projects/" + name));
    }

    /// The golden files as they were at the start.
    void PlaceFiles() {
        Dir.Write("family.txt", GoldenBytes("family.txt"));
        Dir.Write("family.abx", GoldenBytes("family.abx"));
        Dir.Write("other/family.txt", GoldenBytes("family.txt"));
        Dir.Write("other/other.abx", GoldenBytes("family.abx"));
    }

    std::string Family() const { return Dir.File("family.abx"); }
    std::string Other() const { return Dir.File("other/other.abx"); }
    std::string FamilyData() const { return Dir.File("family.txt"); }

    TMainActions& Actions() { return Probe(*Form).Actions(); }
    TFileCommands& Files() { return Probe(*Form).FileCommands(); }

    /// Opens the golden project "family" as a recent project is opened.
    void OpenFamily() {
        ASSERT_TRUE(Files().OpenProjectFile(Family()));
        // The read disabled the commands; the event loop would enable them again.
        Probe(*Form).UpdateActions();
    }

    /// Imports the data file as the File menu does (answering the question first when a
    /// project is open).
    void Import(const std::string& data) {
        Dialogs.SetNextFileName(data);
        Actions().FileImport->trigger();
    }

    /// Changes the open project as an edit would: forty lines of notes of the base
    /// population, so that its next save writes other, larger bytes.
    static void Change() {
        TStringList& notes = PopTree.Root()->Population()->Notes;
        for (int k = 0; k < 40; ++k)
            notes.push_back("A changed note, long enough to make the project file grow " +
                            std::to_string(k));
        ProjectSaved = false;
    }

    /// The texts of the tree's nodes in pre-order.
    static std::vector<std::string> NodeTexts() {
        std::vector<std::string> texts;
        for (const TPopNode* node : PopTree.PreOrder())
            texts.push_back(node->Text);
        return texts;
    }

    /// The names of the files in the program's private temporary directory.
    static std::vector<std::string> PrivateFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(PrivateTempDir(TempDir)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    /// Forgets what the dialogs recorded.
    void ClearDialogs() {
        Dialogs.Messages.clear();
        Dialogs.Questions.clear();
        Dialogs.OpenRequests.clear();
        Dialogs.SaveRequests.clear();
    }

    TTempDir Dir;
    TScopedEnv Env;
};

/// True when `text` begins with `start`.
inline bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}
