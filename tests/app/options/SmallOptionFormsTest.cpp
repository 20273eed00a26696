/*
 * Tests that the main window makes one each of five small option dialogs, named, parented to the
 * window, modal and hidden, and returns the same set on each request. Also tests the fake that
 * stands in for these dialogs elsewhere: it hands out queued answers in order, records each
 * request with the values passed in, leaves the caller's values alone on cancel, and raises a
 * non-fatal failure for a call with no queued answer.
 */
#include "app/options/SmallOptionForms.h"

#include "FakeSmallOptionDialogs.h"
#include "MainWindowFixture.h"
#include "app/options/ContinuousColorForm.h"
#include "app/options/DefaultsForm.h"
#include "app/options/DiscreteColorForm.h"
#include "app/options/FontForm.h"
#include "app/options/IBDMarkerForm.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST_F(MainWindowTest, SmallOptionDialogsAreMadeOnceWithTheWindow) {
    TMainForm& form = MakeForm();
    TSmallOptionForms& forms = Probe(form).SmallOptionForms();
    EXPECT_EQ(&forms, &Probe(form).SmallOptionForms());
    const QDialog* dialogs[] = {&forms.FontForm(), &forms.ContinuousColorForm(),
                                &forms.DiscreteColorForm(), &forms.DefaultsForm(),
                                &forms.IBDMarkerForm()};
    const char* names[] = {"FontForm", "ContinuousColorForm", "DiscreteColorForm", "DefaultsForm",
                           "IBDMarkerForm"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialogs[i]->objectName(), names[i]);
        EXPECT_EQ(dialogs[i]->parentWidget(), &form) << names[i];
        // findChild by name must return this very dialog, so no second dialog of that name hangs
        // under the window.
        EXPECT_EQ(form.findChild<QDialog*>(names[i]), dialogs[i]) << "one of each";
        EXPECT_TRUE(dialogs[i]->isModal()) << names[i];
        EXPECT_FALSE(dialogs[i]->isVisible()) << names[i];
    }
}

TEST(FakeSmallOptionDialogs, AnswersInOrderAndRecordsTheRequests) {
    TFakeSmallOptionDialogs fake;
    fake.SetNextFont(TFntAtt{"Courier", 12, fsBold, 0});
    fake.SetNextFont(std::nullopt);
    TFntAtt font{"Arial", 9, 0, 0};
    // The first queued font replaces the argument and returns true. The second answer, nullopt,
    // returns false and leaves the font as it was.
    EXPECT_TRUE(fake.ChooseFont("Allele font", font));
    EXPECT_EQ(font, (TFntAtt{"Courier", 12, fsBold, 0}));
    EXPECT_FALSE(fake.ChooseFont("Individual names font", font));
    EXPECT_EQ(font.Name, "Courier");
    ASSERT_EQ(fake.FontRequests.size(), 2u);
    // Each request records the font as it was passed in, before any answer was applied.
    EXPECT_EQ(fake.FontRequests[0].Font, (TFntAtt{"Arial", 9, 0, 0}));
    EXPECT_EQ(fake.FontRequests[1].Caption, "Individual names font");

    // A queued nullopt means OK with no choice, so the optional is cleared. The following cancel
    // returns false and keeps the earlier value.
    fake.SetNextDefault(std::nullopt); // OK without a choice
    fake.SetNextDefaultCancelled();
    std::optional<TDefaultsChoice> choice = TDefaultsChoice::SaveAsDefaults;
    EXPECT_TRUE(fake.ChooseDefault(choice));
    EXPECT_FALSE(choice);
    choice = TDefaultsChoice::SaveAsDefaults;
    EXPECT_FALSE(fake.ChooseDefault(choice));
    EXPECT_EQ(choice, TDefaultsChoice::SaveAsDefaults);

    fake.SetNextCategoryColors(TFakeSmallOptionDialogs::TCategoryColors{0, {clRed}, clBlue});
    std::vector<TColor> colors{clWhite};
    TColor missing = clWhite;
    EXPECT_TRUE(fake.EditDiscreteColors(3, colors, missing));
    EXPECT_EQ(colors, std::vector<TColor>{clRed});
    EXPECT_EQ(missing, clBlue);
    // The request keeps the count, colours and missing colour as they were on entry.
    EXPECT_EQ(fake.CategoryRequests[0],
              (TFakeSmallOptionDialogs::TCategoryColors{3, {clWhite}, clWhite}));

    std::vector<bool> checks{true, false};
    // With no answer queued, the call records a failure with this text and leaves the checks
    // untouched.
    EXPECT_NONFATAL_FAILURE(fake.EditIBDMarkers(0, checks), "unexpected IBD-marker dialog");
    EXPECT_EQ(checks, (std::vector<bool>{true, false}));
}
