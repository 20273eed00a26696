#pragma once

#include <string>

class TDialogs;
class TMainActions;
class TViewPop;
class TViewWindow;

/// The filter of the list save dialog: "Text files (*.txt)", "All files (*.*)".
inline constexpr const char* ListFileFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";

/// The individuals list of `pop` as the clipboard takes it: the lines of
/// TViewPop::ExportList with the header line, joined by LF (the line end of this
/// platform's clipboard).
std::string ListClipboardText(const TViewPop& pop);

/// The commands of the List category on the individuals list of CurrentViewPop. Both say
/// "No list to export" without a population or unless the list tab (tab 0) is selected.
class TListCommands {
public:
    TListCommands(TDialogs& dialogs, TViewWindow& window);

    /// Attaches both commands, always enabled: without a list they say so.
    void Attach(TMainActions& actions);

    /// "Copy list": ListClipboardText as plain text on the clipboard.
    void ListCopyExecute();
    /// "Save list as ...": the save dialog (ProjectDir, ProposedOutputName, ListFileFilter,
    /// index 1); ".txt" appended to a name without an extension, asking before it replaces
    /// a file of that name; the lines saved with CR LF, atomically. A failure shows "Error
    /// saving file " + the name + ": " + why (SaveErrorMessage) and leaves any old file as
    /// it was.
    void ListSaveAsExecute();

private:
    /// CurrentViewPop while the list tab is shown, else null after the message.
    TViewPop* ShownList();

    TDialogs& Dialogs;
    TViewWindow& Window;
};
