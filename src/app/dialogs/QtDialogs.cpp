/*
 * Implements TDialogs on Qt's dialogs. Each call builds a modal Qt dialog over Parent with Title,
 * runs exec and converts the outcome back to the program's types. Program texts pass through
 * DisplayQText or QtMessageText, and file names through FileNameText and FileNameBytes. Filter
 * texts become Qt name filters through QtNameFilters, and RunFileDialog serves both the open and
 * the save dialog.
 */
#include "app/dialogs/QtDialogs.h"

#include "platform/Text.h"
#include "platform/qt/QtFont.h"

#include <algorithm>
#include <vector>

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStringList>
#include <QUrl>

QStringList QtNameFilters(const std::string& filter) {
    std::vector<std::string> parts;
    // The text is split at each bar, so "A|B|C" gives A, B and C. A trailing bar adds no empty
    // part, and a description left without a pattern is dropped by the pairing loop below.
    for (size_t start = 0; start < filter.size();) {
        size_t bar = std::min(filter.find('|', start), filter.size());
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    QStringList filters;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string& description = parts[i];
        const std::string patterns = ReplaceAll(parts[i + 1], ";", " ");
        // For example, "Text (*.txt)|*.txt" keeps its description, while "Text|*.txt;*.csv"
        // becomes "Text (*.txt *.csv)".
        if (description.find("(" + patterns + ")") != std::string::npos)
            filters << DisplayQText(description);
        else
            filters << DisplayQText(description + " (" + patterns + ")");
    }
    return filters;
}

QString QtMessageText(const std::string& text) {
    return DisplayQText(ReplaceAll(text, "\r\n", "\n"));
}

void TQtDialogs::ShowMessage(const std::string& text) {
    QMessageBox::information(Parent, Title, QtMessageText(text));
}

TAnswer TQtDialogs::Confirm(const std::string& text, TButtons buttons) {
    using B = QMessageBox::StandardButton;
    QMessageBox::StandardButtons shown;
    switch (buttons) {
    case TButtons::YesNo:
        shown = B::Yes | B::No;
        break;
    case TButtons::YesNoCancel:
        shown = B::Yes | B::No | B::Cancel;
        break;
    case TButtons::OkCancel:
        shown = B::Ok | B::Cancel;
        break;
    case TButtons::YesNoNoToAll:
        shown = B::Yes | B::No | B::NoToAll;
        break;
    }
    QMessageBox box(QMessageBox::Question, Title, QtMessageText(text), shown, Parent);
    // Two buttons of the No role leave Qt without an escape button: Esc and the close button
    // would do nothing.
    if (buttons == TButtons::YesNoNoToAll) box.setEscapeButton(B::NoToAll);
    // exec returns the standard button that was clicked. Any value not listed, such as Escape in a
    // Yes/No/Cancel or OK/Cancel box, counts as Cancel.
    const int choice = box.exec();
    switch (choice) {
    case B::Yes:
        return TAnswer::Yes;
    case B::No:
        return TAnswer::No;
    case B::Ok:
        return TAnswer::Ok;
    case B::NoToAll:
        return TAnswer::NoToAll;
    default:
        return TAnswer::Cancel;
    }
}

bool TQtDialogs::RunFileDialog(bool save, const TFileDialogRequest& request,
                               TFileDialogResult& result) {
    QFileDialog dialog(Parent, Title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open accepts only a file that exists; save accepts any name, and the Qt save dialog asks
    // before overwriting.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.InitialDir.empty()) dialog.setDirectory(FileNameText(request.InitialDir));
    if (!request.FileName.empty()) dialog.selectFile(FileNameText(request.FileName));
    const QStringList filters = QtNameFilters(request.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // An out-of-range index is clamped: 0 selects the first filter, and 5 with two filters
        // selects the second.
        const int index = std::clamp(request.FilterIndex, 1, int(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    result.FileName = FileNameBytes(dialog.selectedFiles().first());
    // indexOf gives -1 when the chosen filter is not in the list, so the result would be 0; the
    // next line raises it to 1.
    result.FilterIndex =
        filters.isEmpty() ? 1 : int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.FilterIndex < 1) result.FilterIndex = 1;
    return true;
}

bool TQtDialogs::OpenFileName(const TFileDialogRequest& request, TFileDialogResult& result) {
    return RunFileDialog(false, request, result);
}

bool TQtDialogs::SaveFileName(const TFileDialogRequest& request, TFileDialogResult& result) {
    return RunFileDialog(true, request, result);
}

bool TQtDialogs::ChooseColor(TColor& color) {
    QColorDialog dialog(ToQColor(color), Parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    color = FromQColor(dialog.selectedColor());
    return true;
}

bool TQtDialogs::PrintSetup(QPrinter& printer) {
    QPrintDialog dialog(&printer, Parent);
    return dialog.exec() == QDialog::Accepted;
}

bool TQtDialogs::OpenExternal(const std::string& pathOrUrl) {
    // A text starting with '/' is taken as an absolute local path in the file system's bytes;
    // anything else is parsed as an address from its display text.
    const QUrl url = !pathOrUrl.empty() && pathOrUrl[0] == '/'
                         ? QUrl::fromLocalFile(FileNameText(pathOrUrl))
                         : QUrl(DisplayQText(pathOrUrl));
    return QDesktopServices::openUrl(url);
}
