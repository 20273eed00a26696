#pragma once

#include "FakeDialogs.h"
#include "MainFormProbe.h"
#include "app/main/MainForm.h"
#include "charts/Populations.h"
#include "platform/Host.h"

#include <gtest/gtest.h>
#include <memory>

/// A main window on the offscreen platform in run mode 2, with dialogs answered by the
/// test. The window's host is the core's Host while the window exists; ClearData deletes
/// the populations, as in the program.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : SavedRunMode(RunMode) {
        RunMode = RunModeInteractive;
        InstallPopulationHooks();
    }
    ~MainWindowTest() override {
        Form.reset();
        RunMode = SavedRunMode;
    }

    /// Makes the window with these program arguments (argument 0 is added), in place of
    /// the one made before.
    TMainForm& MakeForm(TStringList args = {}) {
        Form.reset(); // one main window at a time: each installs its host
        args.insert(args.begin(), "arbolux");
        Form = std::make_unique<TMainForm>(std::move(args), Dialogs);
        return *Form;
    }

    TFakeDialogs Dialogs;
    std::unique_ptr<TMainForm> Form;

private:
    int SavedRunMode;
};
