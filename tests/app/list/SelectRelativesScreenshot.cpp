// Developer tool: renders the Select Relatives dialog ("Select") on the offscreen platform
// into a PNG file (docs/manual/images/select-relatives.png for the manual), with the parent
// lines of a data file whose pedigree header names the mother first, set to select two
// generations of ancestors and one of progeny along both lines.
//     make screenshot
// or  build/tests/app/arbolux_select_screenshot docs/manual/images/select-relatives.png

#include "ScreenshotMain.h"
#include "app/dialogs/QtDialogs.h"
#include "app/list/SelectDlgForm.h"

#include <QApplication>

namespace {

int Render(const char*, const std::string& file, const std::string&) {
    TQtDialogs dialogs;
    TSelectDlgForm form(dialogs, nullptr);
    form.SetParentCaptions(0);
    TSelectValues values;
    values.Ancestors = 2;
    values.Progeny = 1;
    form.SetValues(values);
    form.show();
    for (int k = 0; k < 3; ++k)
        QApplication::processEvents();
    const bool saved = SaveScreenshot(form.grab().toImage(), file, "arbolux_select_screenshot");
    form.hide();
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshot(argc, argv, Render);
}
