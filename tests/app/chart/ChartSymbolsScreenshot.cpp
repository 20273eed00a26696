// Developer tool: draws, on the offscreen platform, a small pedigree with every kind of
// crossing into a PNG file (docs/manual/images/chart-symbols.png for the manual): a cross, a
// selfing, a doubled haploid, a mutation, a vegetative propagation and a backcross whose
// line to a parent three generations up is an arc, in a new view's default options, one
// individual selected and one selected and current.
//     make screenshot
// or  build/tests/app/arbolux_symbols_screenshot docs/manual/images/chart-symbols.png

#include "ChartCloseUp.h"
#include "ScreenshotMain.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <cstdio>
#include <fstream>

namespace {

const char* const Pedigree = "PEDIGREE\n"
                             "Name Mother Father\n"
                             "Mother - -\n"
                             "Father - -\n"
                             "Cross Mother Father\n"
                             "Selfed Cross *SELF\n"
                             "Haploid Cross *DH\n"
                             "Mutant Cross *MUT\n"
                             "Clone Cross *VP\n"
                             "Backcross Selfed Father\n";

int Render(const char*, const std::string& file, const std::string& root) {
    const TCloseUpSetup setup(300);
    const std::string data = root + "/crossings.txt";
    std::ofstream(data) << Pedigree;
    if (!ReadDataFile(data)) {
        std::fprintf(stderr, "arbolux_symbols_screenshot: %s\n", LastReadError().c_str());
        return 1;
    }
    TViewPop& pop = CreateRootPop(*PopTree.AddRoot("Crossings"));
    pop.AddView("Chart", false);
    TView& view = *pop.Views.back();
    view.Recalculate();
    pop.Sel[size_t(pop.IndexOfName("Mutant"))] = 1;
    const int current = pop.IndexOfName("Haploid");
    pop.Sel[size_t(current)] = 1;
    pop.CurrentVPI = current;
    const QImage image = ChartCloseUp(view, 0.42);
    ClearData();
    return SaveScreenshot(image, file, "arbolux_symbols_screenshot") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshot(argc, argv, Render);
}
