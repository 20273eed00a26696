/*
 * Implements Copy list and Save list as on the export lines of the current population. Both go
 * through ShownList, which refuses unless a population exists and the list tab (index 0) is
 * selected. Copy joins the lines with LF and puts them on the clipboard; save asks for a path,
 * writes the same lines and shows any failure in a message.
 */
#include "app/list/ListCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/export/OutputFiles.h"
#include "app/main/MainActions.h"
#include "app/view/ViewWindow.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "platform/StringList.h"
#include "platform/qt/QtFont.h"

#include <QClipboard>
#include <QGuiApplication>

std::string ListClipboardText(const TViewPop& pop) {
    std::string text;
    const TStringList lines = pop.ExportList(true);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Separators go only between lines, so the text has no trailing line end, and an empty
        // export gives an empty text.
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

TListCommands::TListCommands(TDialogs& dialogs, TViewWindow& window)
    : Dialogs(dialogs), Window(window) {}

void TListCommands::Attach(TMainActions& actions) {
    actions.Attach(actions.ListCopy, [this] { ListCopyExecute(); });
    actions.Attach(actions.ListSaveAs, [this] { ListSaveAsExecute(); });
}

TViewPop* TListCommands::ShownList() {
    if (CurrentViewPop && Window.SelectedTab() == 0) return CurrentViewPop;
    Dialogs.ShowMessage("No list to export");
    return nullptr;
}

void TListCommands::ListCopyExecute() {
    const TViewPop* pop = ShownList();
    if (!pop) return;
    QGuiApplication::clipboard()->setText(DisplayQText(ListClipboardText(*pop)));
}

void TListCommands::ListSaveAsExecute() {
    const TViewPop* pop = ShownList();
    if (!pop) return;
    std::string path;
    const TFileDialogRequest request =
        OutputFileRequest(ProposedOutputName(pop, Window.SelectedTabCaption()), ListFileFilter);
    // The callback gives the extension for the chosen filter index, ".txt" for every filter; when
    // ChooseOutputFile returns false the command ends without a message.
    if (!ChooseOutputFile(
            Dialogs, request, [](int) { return ".txt"; }, path))
        return;
    try {
        SaveStringListToFile(path, pop->ExportList(true));
    } catch (const std::exception& e) {
        Dialogs.ShowMessage(SaveErrorMessage(path, e));
    }
}
