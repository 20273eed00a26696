/*
 * Checks the Select dialog form on its own: its captions, mnemonics and defaults, how the trace
 * captions follow the parent convention, that accepted values carry over to the next opening,
 * which generation texts `Values()` accepts, and how the up-down keys step the generation boxes.
 * Each test gets a fresh fixture holding one form, built on fake dialogs with no parent. `Run`
 * shows the form modally and drives it from a zero-delay timer. The answer passed to `Run` must
 * close the form, or `exec` never returns.
 */
#include "app/list/SelectDlgForm.h"

#include "FakeDialogs.h"
#include "NamedChild.h"
#include "app/list/GenerationBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

struct SelectDlgFormTest : ::testing::Test {
    TFakeDialogs Dialogs;
    TSelectDlgForm Form{Dialogs, nullptr};

    TGenerationBox& Ancestors() { return NamedChild<TGenerationBox>(Form, "AncestorEd"); }
    TGenerationBox& Progeny() { return NamedChild<TGenerationBox>(Form, "ProgenyEd"); }
    QRadioButton& Line(int k) {
        const std::string name = "ParentlineItem" + std::to_string(k);
        return NamedChild<QRadioButton>(Form, name.c_str());
    }
    std::vector<QString> LineCaptions() { return {Line(0).text(), Line(1).text(), Line(2).text()}; }

    /// Runs the dialog; `answer` acts on it while it is shown.
    int Run(const std::function<void()>& answer) {
        // A zero-delay timer fires only once `exec` has started its event loop, so the lambda runs
        // while the modal form is shown.
        QTimer::singleShot(0, &Form, [&] {
            EXPECT_TRUE(Form.isVisible());
            Form.activateWindow();
            // The focus checks and mnemonic key clicks in the answers need the form to be the
            // active window, so the lambda waits for that before acting.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
            answer();
        });
        return Form.exec();
    }
};

TEST_F(SelectDlgFormTest, ControlsCaptionsAndDefaults) {
    EXPECT_EQ(Form.windowTitle(), "Select");
    EXPECT_TRUE(Form.isModal());
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(NamedChild<QRadioButton>(Form, "SelectRbtn").text(), "&Select");
    EXPECT_EQ(NamedChild<QRadioButton>(Form, "DeselectRbtn").text(), "&Deselect");
    EXPECT_EQ(NamedChild<QLabel>(Form, "AncestorLbl").text(), "&Ancestor generations");
    EXPECT_EQ(NamedChild<QLabel>(Form, "AncestorLbl").buddy(), &Ancestors());
    EXPECT_EQ(NamedChild<QLabel>(Form, "ProgenyLbl").text(), "&Progeny generations");
    EXPECT_EQ(NamedChild<QLabel>(Form, "ProgenyLbl").buddy(), &Progeny());
    EXPECT_EQ(NamedChild<QGroupBox>(Form, "ParentlineRgrp").title(), " &Trace pedigree through ");
    EXPECT_EQ(NamedChild<QCheckBox>(Form, "ProgParentsCbx").text(), "&Include progeny parents");
    EXPECT_EQ(NamedChild<QCheckBox>(Form, "SibsCbx").text(), "I&nclude sibs");
    EXPECT_EQ(NamedChild<QPushButton>(Form, "OKbtn").text(), "O&K");
    EXPECT_TRUE(NamedChild<QPushButton>(Form, "OKbtn").isDefault());
    EXPECT_EQ(NamedChild<QPushButton>(Form, "Cancelbtn").text(), "Cancel");
    EXPECT_EQ(Ancestors().text(), "1");
    EXPECT_EQ(Progeny().text(), "0");
    for (TGenerationBox* box : {&Ancestors(), &Progeny()})
        EXPECT_FALSE(box->wrapping());
    EXPECT_EQ(LineCaptions(), (std::vector<QString>{"Parent 1", "Parent 2", "Both"}));
    EXPECT_EQ(Form.Values(), TSelectValues{});
    const TSelectValues defaults = Form.Values().value();
    EXPECT_TRUE(defaults.Select);
    EXPECT_EQ(defaults.Ancestors, 1);
    EXPECT_EQ(defaults.Progeny, 0);
    EXPECT_EQ(defaults.Line, 2);
    EXPECT_FALSE(defaults.ProgParents);
    EXPECT_FALSE(defaults.Sibs);
}

TEST_F(SelectDlgFormTest, TraceCaptionsFollowTheParentConvention) {
    const struct {
        int Convention;
        std::vector<QString> Captions;
    } cases[] = {{0, {"Female line", "Male line", "Both"}},
                 {1, {"Male line", "Female line", "Both"}},
                 {2, {"First parent", "Second parent", "Both"}},
                 {-1, {"First parent", "Second parent", "Both"}}};
    // Conventions 0 and 1 give gendered captions in swapped order. Convention 2 and an unknown
    // value such as -1 both give the neutral captions.
    for (const auto& c : cases) {
        Form.SetParentCaptions(c.Convention);
        EXPECT_EQ(LineCaptions(), c.Captions) << c.Convention;
    }
}

TEST_F(SelectDlgFormTest, OpensInTheAncestorBoxAndKeepsItsValues) {
    const int result = Run([&] {
        EXPECT_EQ(QApplication::focusWidget(), &Ancestors());
        // Alt+D clicks Deselect. Focus stays in the ancestor box, so the select-all and typed "3"
        // replace its "1".
        QTest::keyClick(&Form, Qt::Key_D, Qt::AltModifier);
        Ancestors().selectAll();
        QTest::keyClicks(&Ancestors(), "3");
        QTest::keyClick(&Form, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), &Progeny());
        Progeny().selectAll();
        QTest::keyClicks(&Progeny(), "2");
        Line(0).click();
        QTest::keyClick(&Form, Qt::Key_N, Qt::AltModifier); // I&nclude sibs
        NamedChild<QCheckBox>(Form, "ProgParentsCbx").click();
        // A mnemonic clicks its button after a short show of the press: wait for the click.
        auto& sibs = NamedChild<QCheckBox>(Form, "SibsCbx");
        EXPECT_TRUE(QTest::qWaitFor([&] { return sibs.isChecked(); }));
        EXPECT_EQ(QApplication::focusWidget(), &sibs);
        // Return is pressed on the sibs check box, yet the form accepts, because OK is the default
        // button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the default button
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const TSelectValues typed{false, 3, 2, 0, true, true};
    EXPECT_EQ(Form.Values(), typed);

    // The next opening shows them again; Esc cancels.
    EXPECT_EQ(Run([&] {
                  EXPECT_EQ(Form.Values(), typed);
                  // Each opening puts focus back in the ancestor box, not on the sibs box that had
                  // focus when the form closed.
                  EXPECT_EQ(QApplication::focusWidget(), &Ancestors());
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
              }),
              QDialog::Rejected);
    EXPECT_EQ(Form.Values(), typed);
}

// A text counts only if all of it is an integer. A leading space is allowed, a trailing one is
// not, and a value too big for an int gives nothing. Values outside the up-down range, such as
// 5000 or -3, are still taken.
TEST_F(SelectDlgFormTest, GenerationsAreTakenAsTypedWhenTheyAreIntegers) {
    const struct {
        const char* Typed;
        std::optional<int> Value; // nothing: the dialog gives no values
    } cases[] = {{"5000", 5000},
                 {"1000", 1000},
                 {"7", 7},
                 {"-3", -3},
                 {" 12", 12},
                 {"1.5", std::nullopt},
                 {"", std::nullopt},
                 {"abc", std::nullopt},
                 {"7 ", std::nullopt},
                 {"999999999999999999999", std::nullopt}};
    for (const auto& c : cases) {
        // Each case starts from the defaults. Delete clears the selected text before typing, so an
        // empty `Typed` leaves the box empty.
        Form.SetValues(TSelectValues{});
        EXPECT_EQ(Run([&] {
                      Ancestors().selectAll();
                      QTest::keyClick(&Ancestors(), Qt::Key_Delete);
                      QTest::keyClicks(&Ancestors(), c.Typed);
                      NamedChild<QPushButton>(Form, "OKbtn").click();
                  }),
                  QDialog::Accepted);
        // OK keeps the box text exactly as typed, even when it is not an integer.
        EXPECT_EQ(Ancestors().text().toStdString(), c.Typed) << "kept as typed";
        const std::optional<TSelectValues> values = Form.Values();
        ASSERT_EQ(values.has_value(), c.Value.has_value()) << c.Typed;
        if (values) {
            EXPECT_EQ(values->Ancestors, *c.Value) << c.Typed;
        }
    }
    // A text that is no integer in either field gives no values.
    Form.SetValues(TSelectValues{});
    // One bad field, here the progeny box, is enough to make `Values()` return nothing.
    Progeny().SetText("2.");
    EXPECT_EQ(Form.Values(), std::nullopt);
}

TEST_F(SelectDlgFormTest, TheUpDownStepsWithinZeroToAThousand) {
    const struct {
        const char* Text;
        Qt::Key Key;
        const char* After;
    } cases[] = {{"5", Qt::Key_Up, "6"},         {"5", Qt::Key_Down, "4"},
                 {"1000", Qt::Key_Up, "1000"},   {"0", Qt::Key_Down, "0"},
                 {"5000", Qt::Key_Down, "999"},  {"-3", Qt::Key_Up, "1"},
                 {"1.5", Qt::Key_Up, "1"},       {"abc", Qt::Key_Down, "abc"}, // as at 0
                 {"998", Qt::Key_PageUp, "1000"}};
    // A step first brings the text into 0..1000 and then moves. "5000" down becomes 999, and "-3"
    // or "1.5" up becomes 1 as if from 0. "abc" down is a step from 0 that cannot go lower, so the
    // text stays as it was. A page step up from 998 stops at 1000.
    for (const auto& c : cases) {
        Progeny().SetText(c.Text);
        QTest::keyClick(&Progeny(), c.Key);
        EXPECT_EQ(Progeny().text().toStdString(), c.After) << c.Text;
    }
}

} // namespace
