#pragma once

#include <functional>

// The one home of the window's changes to the open project. A command that changes the
// project (its populations, their notes and flags, the views it holds, or the data under it)
// makes the change through EditProject, which marks the project unsaved; no command sets the
// mark itself. The core marks the project saved when it is saved (SaveProject) or closed
// (ClearData), and its view functions mark their own changes (CreateView, RenameView,
// ApplyViewOptions). Sorting the tree's nodes changes no project.

/// Runs `change` on the open project, then marks the project unsaved (ProjectSaved :=
/// false). When `change` raises, the mark stays as it was and the exception goes on: a
/// command that fails half-way has undone its change.
///
/// Example:
///     if (Info.NotesModified()) EditProject([&] { pop.Notes = Info.Notes(); });
void EditProject(const std::function<void()>& change);

/// Gives the open project the saved state `saved` that it had before a change that was
/// undone: an import that failed restores the project it was to replace.
void RestoreProjectSaved(bool saved);
