/*
 * Serves the program's dialogs from queues that the test fills in advance, taking one entry per
 * confirmation, file or print dialog and recording what each was asked. A dialog whose queue is
 * empty adds a gtest failure and returns its cancelling result.
 */
#include "FakeDialogs.h"

#include "platform/qt/QtFont.h"

#include <gtest/gtest.h>

#include <QPrinter>

void TFakeDialogs::ShowMessage(const std::string& text) {
    Messages.push_back(text);
}

TAnswer TFakeDialogs::Confirm(const std::string& text, TButtons) {
    Questions.push_back(text);
    if (Answers.empty()) {
        // Cancel lets the code under test carry on as if the user had cancelled, while the test is
        // still marked failed.
        ADD_FAILURE() << "unexpected question: " << text;
        return TAnswer::Cancel;
    }
    TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

bool TFakeDialogs::NextFile(const TFileDialogRequest& request, TFileDialogResult& result) {
    if (FileNames.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return false;
    }
    const TFileAnswer answer = FileNames.front();
    FileNames.pop_front();
    result.FileName = answer.Name;
    // A stored index of 0 means "keep the request's": SetNextFileName("a.abx") with a request at
    // filter 2 gives 2, and SetNextFileName("a.abx", 3) gives 3.
    result.FilterIndex = answer.FilterIndex > 0 ? answer.FilterIndex : request.FilterIndex;
    // An empty name still uses up its entry and sets the filter index, but reports the dialog as
    // cancelled.
    return !result.FileName.empty();
}

bool TFakeDialogs::OpenFileName(const TFileDialogRequest& request, TFileDialogResult& result) {
    OpenRequests.push_back(request);
    return NextFile(request, result);
}

bool TFakeDialogs::SaveFileName(const TFileDialogRequest& request, TFileDialogResult& result) {
    SaveRequests.push_back(request);
    return NextFile(request, result);
}

bool TFakeDialogs::ChooseColor(TColor& color) {
    // Records the starting colour before Next may overwrite `color` with the queued choice.
    ColorRequests.push_back(color);
    return Colors.Next(color, "colour dialog");
}

bool TFakeDialogs::PrintSetup(QPrinter& printer) {
    if (PrintFiles.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    const std::string path = PrintFiles.front();
    PrintFiles.pop_front();
    if (path.empty()) return false;
    // PDF output lets the print go to a file with no real printer present.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FileNameText(path));
    return true;
}

bool TFakeDialogs::OpenExternal(const std::string& pathOrUrl) {
    Opened.push_back(pathOrUrl);
    return OpenExternalResult;
}
