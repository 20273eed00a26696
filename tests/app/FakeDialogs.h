#pragma once

#include "AnswerQueue.h"
#include "app/dialogs/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

/// Dialogs for tests: records every box and answers confirmations, file and colour dialogs from
/// answers given in advance. A box that finds no answer waiting fails the test.
class TFakeDialogs : public TDialogs {
public:
    void ShowMessage(const std::string& text) override;
    TAnswer Confirm(const std::string& text, TButtons buttons) override;
    bool OpenFileName(const TFileDialogRequest& request, TFileDialogResult& result) override;
    bool SaveFileName(const TFileDialogRequest& request, TFileDialogResult& result) override;
    bool ChooseColor(TColor& color) override;
    /// Prints to the PDF file named in advance by SetNextPrintFile.
    bool PrintSetup(QPrinter& printer) override;
    bool OpenExternal(const std::string& pathOrUrl) override;

    /// The answer of the next confirmation.
    void SetNextAnswer(TAnswer answer) { Answers.push_back(answer); }
    /// The file chosen in the next file dialog; an empty name cancels it. The dialog answers
    /// with the filter entry it was asked to select.
    void SetNextFileName(const std::string& name) { FileNames.push_back({name, 0}); }
    /// The file chosen in the next file dialog with filter entry `filterIndex` (1-based) in
    /// use.
    void SetNextFileName(const std::string& name, int filterIndex) {
        FileNames.push_back({name, filterIndex});
    }
    /// The colour chosen in the next colour dialog.
    void SetNextColor(TColor color) { Colors.Push(color); }
    /// The next colour dialog is cancelled.
    void SetNextColorCancelled() { Colors.Push(std::nullopt); }

    /// The PDF file that the next print dialog prints to; an empty name cancels it.
    void SetNextPrintFile(const std::string& path) { PrintFiles.push_back(path); }

    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    /// What each open and each save dialog was given (initial directory, proposed name,
    /// filter, filter index), in order.
    std::vector<TFileDialogRequest> OpenRequests;
    std::vector<TFileDialogRequest> SaveRequests;
    std::vector<std::string> Opened;
    /// The colour each colour dialog started at, in order.
    std::vector<TColor> ColorRequests;
    bool OpenExternalResult = true;

private:
    struct TFileAnswer {
        std::string Name;
        int FilterIndex = 0; ///< 0: the index of the request
    };

    bool NextFile(const TFileDialogRequest& request, TFileDialogResult& result);

    std::deque<TAnswer> Answers;
    std::deque<TFileAnswer> FileNames;
    TAnswerQueue<TColor> Colors;
    std::deque<std::string> PrintFiles;
};
