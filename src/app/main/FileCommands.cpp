#include "app/main/FileCommands.h"

#include "app/main/MainActions.h"
#include "app/main/MainForm.h"
#include "data/DataStore.h"

TFileCommands::TFileCommands(TMainForm& form) : Form(form) {}

void TFileCommands::Attach(TMainActions& actions) {
    actions.Attach(actions.FileExit, [this] { FileExitExecute(); });
}

void TFileCommands::CloseProject() {
    ClearData();
    Form.ClearIndividualsList();
    Form.ClearInfo();
    Form.ClearChartPage();
}

void TFileCommands::FileExitExecute() {
    Form.close();
}

bool TFileCommands::SaveProject() {
    return SaveProjectCommand ? SaveProjectCommand() : false;
}

void TFileCommands::OpenProjectFile(const std::string& path) {
    if (OpenProjectFileCommand) OpenProjectFileCommand(path);
}
