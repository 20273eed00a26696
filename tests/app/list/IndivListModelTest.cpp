/*
 * Checks TIndivListModel, the table model that shows a population's members as rows of number,
 * name, two parent columns and one column per trait. Most tests attach a QAbstractItemModelTester
 * in fatal mode, which checks Qt's model rules through every reset and layout change the test
 * causes. Cells reads each cell both through CellText and through data() and requires them to
 * agree, so the expected tables are written in the program's bytes, with "Zoé" as UTF-8.
 */
#include "app/list/IndivListModel.h"

#include "IndivListFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

using TRowTexts = std::vector<std::string>;

/// Every cell of the model, row by row, as the program's bytes.
std::vector<TRowTexts> Cells(const TIndivListModel& model) {
    // One row of CellText strings per model row; any cell whose displayed text differs from
    // CellText fails with its row and column.
    std::vector<TRowTexts> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        TRowTexts row;
        for (int c = 0; c < model.columnCount(); ++c) {
            row.push_back(model.CellText(r, c));
            EXPECT_EQ(model.data(model.index(r, c)).toString().toStdString(), row.back())
                << "shown text of row " << r << " column " << c;
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Headers(const TIndivListModel& model) {
    std::vector<std::string> headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers.push_back(model.headerData(c, Qt::Horizontal).toString().toStdString());
    return headers;
}

std::string Nr(const std::string& name) {
    // The number column shows the member's index from FindIndiv as decimal text.
    return std::to_string(FindIndiv(name));
}

} // namespace

using IndivListModelTest = IndivListFixture;

TEST_F(IndivListModelTest, BaseRowsShowNumbersNamesParentsAndTraitsWithMissingValues) {
    TIndivListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetPopulation(Base);
    // A selfing shows its parent in both parent columns (S: C, C), a doubled haploid, mutation or
    // propagation shows its marker second, and an unknown parent or missing value shows "-"; the
    // real trait Y is shown with two decimals.
    const std::vector<TRowTexts> expected = {
        {Nr("A"), "A", "-", "-", "r", "12", "3.50", "high"},
        {Nr("B"), "B", "-", "-", "g", "-", "1.25", "low"},
        {Nr("C"), "C", "A", "B", "-", "7", "-", "-"},
        {Nr("S"), "S", "C", "C", "r", "130", "10.00", "mid"},
        {Nr("D"), "D", "C", "*DH", "b", "-4", "2.75", "high"},
        {Nr("M"), "M", "B", "*MUT", "g", "12", "0.50", "-"},
        {Nr("P"), "P", "C", "*VP", "-", "-", "1.00", "low"},
        {Nr("U"), "U", "A", "-", "r", "5", "-", "mid"},
        {Nr("Zo\xc3\xa9"), "Zo\xc3\xa9", "S", "M", "b", "0", "3.50", "high"},
        {Nr("T"), "T", "S", "S", "g", "12", "2.00", "low"}};
    EXPECT_EQ(Cells(model), expected);
    // Names are shown through the display conversion: valid UTF-8 as UTF-8.
    EXPECT_EQ(model.data(model.index(8, 1)).toString(), QString::fromUtf8("Zo\xc3\xa9"));
    // Names are read-only: no edit-role data and no editable flag.
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::EditRole).isValid());
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(IndivListModelTest, ParentsOutsideTheSubPopulationShowTheMissingValueSymbol) {
    TIndivListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // With this list of unknown symbols, missing parents and values show "?".
    UnknownSymbols = {"?", "-"};
    model.SetPopulation(Sub);
    std::vector<TRowTexts> parents;
    for (const TRowTexts& row : Cells(model))
        parents.push_back({row[1], row[2], row[3]});
    // T's parent S is not in the sub-population, so "?" comes first and S second.
    const std::vector<TRowTexts> expected = {
        {"B", "?", "?"},          // a founder
        {"C", "?", "B"},          // parent 1 is not a member
        {"D", "C", "*DH"},        // a doubled haploid of a member
        {"M", "B", "*MUT"},       // a mutation of a member
        {"Zo\xc3\xa9", "?", "M"}, // a cross whose parent 1 is not a member
        {"T", "?", "S"}};         // a selfing whose parent is not a member shows it second
    EXPECT_EQ(parents, expected);
    // Column 6 is trait Y, which C lacks.
    EXPECT_EQ(model.CellText(1, 6), "?"); // a missing trait value
}

TEST_F(IndivListModelTest, HeadersFollowTheParentConvention) {
    const struct {
        int Convention;
        std::string First, Second;
    } cases[] = {{0, "Female", "Male"}, {1, "Male", "Female"}, {2, "Parent1", "Parent2"}};
    for (const auto& c : cases) {
        MotherColumn = c.Convention;
        TIndivListModel model;
        model.SetPopulation(Base);
        EXPECT_EQ(Headers(model), (std::vector<std::string>{"Nr", "Name", c.First, c.Second,
                                                            "Colour", "H", "Y", "Class"}))
            << "convention " << c.Convention;
        // The model has no vertical header.
        EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    }
}

TEST_F(IndivListModelTest, RowsFollowTheListOrderAndTheMarks) {
    TIndivListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetPopulation(Sub);
    // Sorting twice on the name column gives descending names; the population is set again before
    // the rows are read.
    Sub->SortList(1);
    Sub->SortList(1); // names descending
    model.SetPopulation(Sub);
    std::vector<std::string> names;
    for (int r = 0; r < model.rowCount(); ++r)
        names.push_back(model.CellText(r, 1));
    EXPECT_EQ(names, ListOrder(*Sub));
    // Marking M in the population's selection shows in RowSelected without telling the model.
    Sub->Sel[size_t(V(*Sub, "M"))] = 1;
    for (int r = 0; r < model.rowCount(); ++r) {
        EXPECT_EQ(model.RowSelected(r), names[size_t(r)] == "M") << names[size_t(r)];
        // RowOfVPI must undo VPIOfRow for every row.
        EXPECT_EQ(model.RowOfVPI(model.VPIOfRow(r)), r);
    }
    // Out-of-range rows, indexes and columns give -1, false and an empty string.
    EXPECT_EQ(model.VPIOfRow(-1), -1);
    EXPECT_EQ(model.VPIOfRow(model.rowCount()), -1);
    EXPECT_EQ(model.RowOfVPI(Sub->VPICount()), -1);
    EXPECT_FALSE(model.RowSelected(model.rowCount()));
    EXPECT_EQ(model.CellText(model.rowCount(), 1), "");
    EXPECT_EQ(model.CellText(0, model.columnCount()), "");
}

TEST_F(IndivListModelTest, SortingMovesPersistentIndexesWithTheirMembers) {
    TIndivListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetPopulation(Base);
    // A persistent index on S's row, column 2, before sorting.
    const QPersistentModelIndex s(model.index(V(*Base, "S"), 2));
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.SortColumn(1);
    model.SortColumn(1); // descending: T, Zoé, U, S, ...
    // Each sort emits layoutChanged rather than a reset, so persistent indexes are moved with
    // their members.
    EXPECT_EQ(layout.count(), 2);
    EXPECT_EQ(ListOrder(*Base).front(), "Zo\xc3\xa9");
    ASSERT_TRUE(s.isValid());
    EXPECT_EQ(model.CellText(s.row(), 1), "S");
    EXPECT_EQ(s.column(), 2);
}

TEST_F(IndivListModelTest, ReleaseLetsGoOfThePopulationBeforeItIsDeleted) {
    TIndivListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.SetPopulation(Sub);
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.columnCount(), 8);
    model.Release();
    EXPECT_EQ(model.Population(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    // Two resets: one from SetPopulation and one from Release.
    EXPECT_EQ(reset.count(), 2);
    ClearData(); // the populations go; the model asks nothing of them
    EXPECT_EQ(model.rowCount(), 0);
    // With the data cleared, a null population gives just the four fixed columns, with no trait
    // columns and no rows.
    model.SetPopulation(nullptr); // the columns of the (empty) data set, no rows
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(Headers(model), (std::vector<std::string>{"Nr", "Name", "Parent1", "Parent2"}));
}
