#pragma once

#include <string>

#include <QObject>

class TDialogs;
class TIndivListModel;
class TIndivListView;
class TIndivSelectionModel;

/// The individuals list of the main window: the view MainListview over a TIndivListModel
/// of CurrentViewPop, the column widths, sorting by a click on a column header, and the
/// exchange of the list's selection with the population's marks and current individual.
///
/// The list's selection is the population's marks themselves (TIndivSelectionModel): a
/// selection made in the list is in Sel at once, and the focused row's member is the
/// current individual, for every reader. Enter and Exit keep their places around the list
/// being shown, left and sorted: Enter shows marks that changed outside the list and
/// focuses the current individual's row, Exit takes the focused row's member as the
/// current individual. Neither is bound to focus events: the window hides and refills the
/// list itself.
///
/// Example (the list tab shown):
///     list.FillIndivList();        // columns, rows of CurrentViewPop, Enter
///     ...                          // the user selects rows, clicks a header
///     list.MainListviewExit();     // the tab is left
class TIndivList : public QObject {
    Q_OBJECT
public:
    /// Takes over `view`: its model, selection model, extended selection and header.
    /// `dialogs` shows what escapes a slot.
    TIndivList(TIndivListView& view, TDialogs& dialogs, QObject* parent = nullptr);
    ~TIndivList() override;

    /// The rows of the list.
    TIndivListModel& Model() const { return *Rows; }

    /// Pixel width of a program text in the list's font.
    int TextWidth(const std::string& text) const;

    /// Sets the ListWidth of every trait column: the widest of its name and, for an
    /// integer or real column, its smallest and largest value as the list shows them, for a
    /// label column its every label.
    void CalcTraitColWidths();

    /// Builds the list for CurrentViewPop: the columns with their widths (pad = the width
    /// of four blanks; the name and parent columns as wide as the widest name or "Parent 0",
    /// "Nr" as IndivCount or "Nr", a trait its ListWidth, each plus pad), one row per
    /// member, then the input focus and Enter. The list is hidden meanwhile unless
    /// KeepListVisible is set.
    void FillIndivList();

    /// The population's marks and current individual into the list: every row painted by
    /// its member's mark, the current individual's row focused (not selected by that).
    void MainListviewEnter();
    /// The focused row's member becomes the current individual.
    void MainListviewExit();
    /// After the user changed the selection: with no row selected any more the population's
    /// selection is cleared (marks, selection script and snapshot).
    void MainListviewSelectItem();
    /// A click on a column header: Exit, the population sorted by that column (each click
    /// the other direction), Enter, and the current row scrolled fully into view.
    void MainListviewColumnClick(int column);

    /// While set, FillIndivList leaves the list visible during its rebuild.
    void SetKeepListVisible(bool keep) { KeepVisible = keep; }
    bool KeepListVisible() const { return KeepVisible; }

    /// Hides the list; Enter and Exit do nothing until it is filled again.
    void Hide();
    /// Lets go of the list's population (no rows, no columns), then hides the list, whose
    /// layout then finds no population. Done before a population can be deleted.
    void Release();
    /// True from FillIndivList until Hide or Release.
    bool Shown() const { return IsShown; }

private:
    void SetColumnWidths();
    void FocusRow(int row);

    TIndivListView& View;
    TIndivListModel* Rows;
    TIndivSelectionModel* Selection;
    bool KeepVisible = false;
    bool IsShown = false;
};
