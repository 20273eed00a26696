#pragma once

#include "platform/Color.h"

#include <string>

class QPrinter;

/// Buttons of a confirmation box, and the answer given.
enum class TButtons { YesNo, YesNoCancel, OkCancel, YesNoNoToAll };
enum class TAnswer { Yes, No, Cancel, Ok, NoToAll };

/// What a file dialog starts from. Filter is a list of description|pattern pairs joined
/// by "|" ("Arbolux projects (*.abx)|*.abx"); an empty filter shows every file.
struct TFileDialogRequest {
    std::string InitialDir;
    std::string FileName;
    std::string Filter;
    /// 1-based index of the filter entry selected at first.
    int FilterIndex = 1;
    friend bool operator==(const TFileDialogRequest&, const TFileDialogRequest&) = default;
};

/// The file chosen in a file dialog, with the 1-based index of the filter entry in use.
struct TFileDialogResult {
    std::string FileName;
    int FilterIndex = 1;
};

/// The boxes the program shows to ask or tell the user, the colour dialog, and the hand-over of a
/// document or web address to the desktop. The application uses Qt's dialogs; tests answer in
/// advance.
class TDialogs {
public:
    virtual ~TDialogs() = default;

    /// A plain message box with the text and an OK button.
    virtual void ShowMessage(const std::string& text) = 0;

    /// A confirmation box with the buttons and the answer chosen. Escape answers Cancel, No
    /// in a Yes/No box, and No to All in a Yes/No/No to All box; so does closing the box
    /// (without an escape button Qt's box would ignore both).
    virtual TAnswer Confirm(const std::string& text, TButtons buttons) = 0;

    /// The file-open dialog; false when it was cancelled.
    virtual bool OpenFileName(const TFileDialogRequest& request, TFileDialogResult& result) = 0;

    /// The file-save dialog, which asks before overwriting an existing file; false when it
    /// was cancelled.
    virtual bool SaveFileName(const TFileDialogRequest& request, TFileDialogResult& result) = 0;

    /// The colour dialog, starting at `color`: true with the chosen colour in `color` on OK,
    /// false with `color` unchanged when it was cancelled.
    virtual bool ChooseColor(TColor& color) = 0;

    /// The print dialog on `printer`, which it sets up as the user chooses; false when it
    /// was cancelled.
    virtual bool PrintSetup(QPrinter& printer) = 0;

    /// Opens a local file (absolute path) or a web address with the desktop's program for
    /// it; false when the desktop could not.
    virtual bool OpenExternal(const std::string& pathOrUrl) = 0;
};
