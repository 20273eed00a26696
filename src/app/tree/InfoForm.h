#pragma once

#include "platform/StringList.h"

#include <QDialog>

class TDialogs;

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

/// The Info dialog of a population: its selection history (read-only), its notes and its
/// flag. Thin: the caller fills it, runs exec() and takes over what changed.
///
/// Caller protocol:
///     info.SetFlag(pop.Flag);
///     info.SetSelMemoLines(InfoSelectionLines(node));
///     info.SetNotes(pop.Notes);
///     info.exec();
///     if (info.NotesModified()) pop.Notes = info.Notes();
///     if (info.FlagChosen()) pop.Flag = info.Flag();
class TInfoForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes the handlers of its buttons.
    explicit TInfoForm(TDialogs& dialogs, QWidget* parent = nullptr);

    /// The selection history, lines of the program's text.
    void SetSelMemoLines(const TStringList& lines);
    /// The notes to edit; the memo counts as unmodified afterwards.
    void SetNotes(const TStringList& notes);
    /// The notes as the memo holds them, stored as UTF-8: one line per line of the memo, no
    /// line for an empty memo, and no empty last line for a final line break.
    TStringList Notes() const;
    /// True when the notes were edited since SetNotes.
    bool NotesModified() const;

    /// The flag shown: the item of that index for a flag 0 to 4, none for any other value.
    void SetFlag(int flag);
    /// The flag item chosen, -1 for none.
    int Flag() const;
    /// True when the user chose another item than the one SetFlag showed; a flag outside
    /// 0 to 4 thus stays unless one is chosen.
    bool FlagChosen() const;

    /// The focus goes to the notes.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* TopPanel;
    QLabel* TopLabel;
    QPushButton* Closebtn;
    QPlainTextEdit* SelMemo;
    QSplitter* Splitter1;
    QFrame* Panel1;
    QLabel* NotesLabel;
    QLabel* FlagLabel;
    QComboBox* FlagCombx;
    QPlainTextEdit* NotesMemo;
    /// The item index SetFlag showed.
    int ShownFlag = -1;
};
