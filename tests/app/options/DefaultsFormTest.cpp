/*
 * Tests the Default Options dialog: a group of three radio buttons, with OK and Cancel.
 * ChooseDefault shows it modally with the caller's optional choice, and the tests click through it
 * from zero-delay timers that run inside the modal loop. OK writes back the checked item, or no
 * choice if none is checked, and the next showing preselects it; Cancel leaves the caller's value.
 */
#include "app/options/DefaultsForm.h"

#include "FakeDialogs.h"
#include "NamedChild.h"
#include "app/options/SmallOptionForms.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class DefaultsFormTest : public ::testing::Test {
protected:
    QRadioButton& Item(int i) {
        // Relies on findChildren returning the three radio buttons in the order of their texts.
        return *NamedChild<QGroupBox>(Form, "DefaultsRgroup").findChildren<QRadioButton*>().at(i);
    }
    QPushButton& Button(const char* name) { return NamedChild<QPushButton>(Form, name); }

    TFakeDialogs Dialogs;
    QWidget Owner;
    TSmallOptionForms Forms{Dialogs, &Owner};
    TDefaultsForm& Form = Forms.DefaultsForm();
};

TEST_F(DefaultsFormTest, ThreeItemsNoneChosenAtFirst) {
    EXPECT_EQ(Form.windowTitle(), "Default Options");
    const char* texts[] = {"Save current options as defaults",
                           "Replace current options with pre-set defaults",
                           "Replace current options with saved defaults"};
    ASSERT_EQ(NamedChild<QGroupBox>(Form, "DefaultsRgroup").findChildren<QRadioButton*>().size(),
              3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i).text(), texts[i]);
        EXPECT_FALSE(Item(i).isChecked()) << i;
    }
    EXPECT_FALSE(Form.Choice());
    NamedChild<QFrame>(Form, "Bevel1");
    EXPECT_EQ(Button("OKbtn").text(), "OK");
    EXPECT_TRUE(Button("OKbtn").isDefault());
    EXPECT_EQ(Button("Cancelbtn").text(), "Cancel");
}

TEST_F(DefaultsFormTest, OkWithoutAChoiceGivesNoneAndTheLastChoiceIsKept) {
    // Starts with a choice so that OK with nothing checked is seen to clear it.
    std::optional<TDefaultsChoice> choice = TDefaultsChoice::PresetDefaults;
    QTimer::singleShot(0, &Form, [&] { Button("OKbtn").click(); });
    EXPECT_TRUE(Forms.ChooseDefault(choice));
    EXPECT_FALSE(choice) << "no choice";

    QTimer::singleShot(0, &Form, [&] {
        Item(2).click();
        Button("OKbtn").click();
    });
    EXPECT_TRUE(Forms.ChooseDefault(choice));
    EXPECT_EQ(choice, TDefaultsChoice::SavedDefaults);

    bool preselected = false;
    QTimer::singleShot(0, &Form, [&] {
        // The third item is already checked, from the choice made in the previous round.
        preselected = Item(2).isChecked();
        Item(0).click();
        Button("Cancelbtn").click();
    });
    EXPECT_FALSE(Forms.ChooseDefault(choice));
    EXPECT_TRUE(preselected);
    EXPECT_EQ(choice, TDefaultsChoice::SavedDefaults) << "Cancel leaves the caller's value";
}

} // namespace
