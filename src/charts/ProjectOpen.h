#pragma once

#include "charts/ProjectReader.h"
#include "platform/StringList.h"

#include <string>
#include <vector>

class TProjectWindowSteps;

/// Makes the root of a new project: a node named PopulationName holding the base population
/// (CreateRootPop), which becomes CurrentViewPop; the window's trait-column widths; the layout
/// of the population's current view; the view tabs with the current view's tab selected and
/// shown. With a tree that is not empty it only shows "Error: Treeview not empty in
/// StartProject".
void StartProject(TProjectWindowSteps& steps);

/// What OpenProject did.
struct TProjectOpenResult {
    /// True when the project was built. False only when `loadData` was set and the data file
    /// could not be read: the data reader has reported it and emptied the store, and there
    /// is nothing more to show.
    bool Opened = false;
    /// The sections that yielded no population, for the window to list with
    /// SkippedSectionsMessage.
    std::vector<TSkippedSection> Skipped;
    /// True when the file ended before "[FILE_END]" (TProjectReader::EndedEarly).
    bool EndedEarly = false;
};

/// Opens the project file `path`. Only a regular file is read. The header is checked, then
/// ProjectDir := the directory part of `path` and ProjectName := its file name less the last
/// four characters. With `loadData` the store is cleared (ClearData, which also sets
/// ProjectSaved) and the data file named in the file is read (ResolveProjectDataFile), after
/// which the window's parent-role captions are set; without it the data in memory are used,
/// and the caller must have emptied the population tree. Then StartProject, every section
/// (TProjectReader), and the window expands the tree and selects its root.
///
/// Raises on any fault, with the message the window shows after "Error opening project "
/// (OpenProjectErrorMessage): EFileError "Cannot open file <path>" for a missing file or one
/// that is not a regular file, what ReadProjectHeader and TProjectReader raise. The window
/// then empties itself (the populations read so far go with the tree).
///
/// Example (the window's wrapper):
///     try {
///         TProjectOpenResult result = OpenProject(path, true, steps);
///         const std::string notice = ProjectOpenNotice(result.Skipped, result.EndedEarly);
///         if (result.Opened && !notice.empty()) dialogs.ShowMessage(notice);
///         return result.Opened;
///     } catch (const std::exception& e) {
///         fileCommands.CloseProject();
///         dialogs.ShowMessage(OpenProjectErrorMessage(path, e.what()));
///         return false;
///     }
TProjectOpenResult OpenProject(const std::string& path, bool loadData, TProjectWindowSteps& steps);

/// OpenProject on the lines of the file `path`, read already.
TProjectOpenResult OpenProjectLines(const std::string& path, const TStringList& lines,
                                    bool loadData, TProjectWindowSteps& steps);

/// "Error opening project " + path + ":" + LF + message.
std::string OpenProjectErrorMessage(const std::string& path, const std::string& message);
