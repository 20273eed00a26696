/*
 * Runs the window's file commands: closing a project clears the data store and empties the list,
 * memo and chart page, while saving and opening go through command callbacks.
 */
#include "app/FileCommands.h"

#include "app/MainForm.h"
#include "data/DataStore.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeView>

TFileCommands::TFileCommands(TMainForm& form) : Form(form) {}

void TFileCommands::CloseProject() {
    ClearData();
    Form.MainListview->setModel(nullptr);
    Form.InfoMemo->clear();
    Form.PagePanel->resize(0, 0);
    Form.ViewImage->resize(0, 0);
}

void TFileCommands::FileExitExecute() {
    Form.close();
}

bool TFileCommands::SaveProject() {
    // With no save command set, saving reports failure, so a Yes in FormCloseQuery then keeps the
    // window open.
    return SaveProjectCommand ? SaveProjectCommand() : false;
}

void TFileCommands::OpenProjectFile(const std::string& path) {
    if (OpenProjectFileCommand) OpenProjectFileCommand(path);
}
