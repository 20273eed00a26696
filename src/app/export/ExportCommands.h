#pragma once

#include "app/main/ActionState.h"

#include <string>

class TDialogs;
class TMainActions;
class TViewPop;

/// The population data exports of the Pop category: the base population or the population
/// shown, written as the analysis program's input file (src/tools/PopulationExport.h).
/// The populations are the core's: the root of PopTree and CurrentViewPop.
class TExportCommands {
public:
    /// `dialogs` shows the save dialog, the questions and the messages.
    explicit TExportCommands(TDialogs& dialogs);

    /// Attaches the category's commands, each with the rule of its enabled state.
    void Attach(TMainActions& actions);

    /// "Export full population data ...": a project with individuals is open.
    static bool ExportAllDataEnabled(const TActionState& state);
    /// "Export subpopulation data ...": a population is shown.
    static bool ExportPopDataEnabled(const TActionState& state);

    /// Exports the population of the tree's root when the data hold individuals.
    void PopExportAllDataExecute();
    /// Exports CurrentViewPop when there is one.
    void PopExportPopDataExecute();

    /// Asks for the file (ChooseExportFile) and, unless that was cancelled, saves the file
    /// atomically, then shows the export's warning, if any. A failed save raises EFileError
    /// (no warning shown) and leaves an older file of that name intact.
    void ExportPopData(const TViewPop& pop);

private:
    /// The save dialog of the export, proposing ExportDirectory() and ExportFileName(); a
    /// chosen name without extension gets ".txt". When that names an existing file, which
    /// the dialog did not ask about, the replace question comes first. False when the dialog
    /// was cancelled or the replacement refused; else true with the file in `path`.
    bool ChooseExportFile(std::string& path);

    TDialogs& Dialogs;
};
