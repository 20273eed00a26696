#pragma once

#include "NamedChild.h"
#include "app/list/SelectDlgForm.h"
#include "charts/SelScriptLine.h"

#include <gtest/gtest.h>
#include <string>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

/// Types `text` into the generation field `name` of the Select Relatives dialog in place of
/// what it holds.
inline void TypeGenerations(TSelectDlgForm& dialog, const char* name, const QString& text) {
    auto& field = NamedChild<QAbstractSpinBox>(dialog, name);
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}

/// Sets the Select Relatives dialog's controls to `values` and presses OK.
inline void FillSelectDialog(TSelectDlgForm& dialog, const TSelectValues& values) {
    NamedChild<QRadioButton>(dialog, values.Select ? "SelectRbtn" : "DeselectRbtn").click();
    TypeGenerations(dialog, "AncestorEd", QString::number(values.Ancestors));
    TypeGenerations(dialog, "ProgenyEd", QString::number(values.Progeny));
    const std::string line = "ParentlineItem" + std::to_string(values.Line);
    NamedChild<QRadioButton>(dialog, line.c_str()).click();
    NamedChild<QCheckBox>(dialog, "ProgParentsCbx").setChecked(values.ProgParents);
    NamedChild<QCheckBox>(dialog, "SibsCbx").setChecked(values.Sibs);
    NamedChild<QPushButton>(dialog, "OKbtn").click();
}

/// `line` is the rule that Select Relatives records for the individual `baseInd` (a
/// global index) with the dialog's `values`.
inline void ExpectRuleLine(const TSelScriptLine& line, int baseInd, const TSelectValues& values) {
    EXPECT_EQ(line.N, 0);
    EXPECT_EQ(line.BaseInd, baseInd);
    EXPECT_EQ(line.Select, values.Select ? 1 : 0);
    EXPECT_EQ(line.Ancestors, values.Ancestors);
    EXPECT_EQ(line.Progeny, values.Progeny);
    EXPECT_EQ(line.Line, values.Line);
    EXPECT_EQ(line.Sibs, values.Sibs ? 1 : 0);
    EXPECT_EQ(line.ProgParents, values.ProgParents ? 1 : 0);
}
