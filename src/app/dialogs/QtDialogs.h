#pragma once

#include "app/dialogs/Dialogs.h"

#include <QString>
#include <QStringList>

class QWidget;

/// The dialogs on Qt: QMessageBox, QFileDialog, QColorDialog, QPrintDialog and QDesktopServices.
/// Boxes are centred on the parent (the main window, once it exists). Texts are single-byte program
/// text shown through the one display conversion (UTF-8 when valid, else Windows-1252); file names
/// are the file system's bytes.
class TQtDialogs : public TDialogs {
public:
    /// The title of every box.
    static constexpr const char* Title = "Arbolux";

    void SetParent(QWidget* parent) { Parent = parent; }

    void ShowMessage(const std::string& text) override;
    TAnswer Confirm(const std::string& text, TButtons buttons) override;
    bool OpenFileName(const TFileDialogRequest& request, TFileDialogResult& result) override;
    bool SaveFileName(const TFileDialogRequest& request, TFileDialogResult& result) override;
    bool ChooseColor(TColor& color) override;
    bool PrintSetup(QPrinter& printer) override;
    bool OpenExternal(const std::string& pathOrUrl) override;

private:
    bool RunFileDialog(bool save, const TFileDialogRequest& request, TFileDialogResult& result);

    QWidget* Parent = nullptr;
};

/// The Qt name filters of a "description|pattern|..." filter text: a
/// description that names its patterns in parentheses stays as it is, otherwise the
/// patterns are added in parentheses ("All files|*.*" gives "All files (*.*)"). Patterns
/// separated by ";" become blank-separated. An empty text gives no filter.
QStringList QtNameFilters(const std::string& filter);

/// The text of a message or question box: a CR LF of the program's texts is one line break.
QString QtMessageText(const std::string& text);
