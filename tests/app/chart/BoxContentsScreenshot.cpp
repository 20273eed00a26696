// Developer tool: draws, on the offscreen platform, one family of the demo data (I9 x I10
// and their three children) four times into a PNG file (docs/manual/images/box-contents.png
// for the manual): boxes coloured by the trait Height, with the alleles of three markers,
// with the IBD bars of chr1, and with the most probable founder alleles at four markers.
//     make screenshot
// or  build/tests/app/arbolux_boxes_screenshot docs/manual/images/box-contents.png
// It reads a copy of examples/demo.txt (ARBOLUX_SOURCE_DIR) in its private folder, as reading
// writes the marker cache beside it.

#include "ChartCloseUp.h"
#include "ScreenshotMain.h"
#include "charts/Populations.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFont>
#include <QPainter>

namespace {

struct TPanel {
    const char* Caption;
    std::function<void(TViewOptions&)> Options;
};

int TraitIndex(const std::string& name) {
    for (int t = 0; t < TraitCount(); ++t)
        if (IndivDatum[size_t(t)].Name == name) return t;
    return -1;
}

int Render(const char*, const std::string& file, const std::string& root) {
    const TCloseUpSetup setup(300);
    const std::string copy = root + "/demo.txt";
    std::error_code ec;
    std::filesystem::copy_file(ARBOLUX_SOURCE_DIR "/examples/demo.txt", copy, ec);
    if (ec || !ReadDataFile(copy)) {
        std::fprintf(stderr, "arbolux_boxes_screenshot: cannot read the demo data: %s\n",
                     LastReadError().c_str());
        return 1;
    }
    auto family = std::make_unique<TViewPop>();
    for (const char* name : {"I9", "I10", "I23", "I26", "I27"})
        family->AddVPInd(FindIndiv(name));

    const TPanel panels[] = {
        {"Coloured by the trait Height",
         [](TViewOptions& o) {
             o.IFixedColor = false;
             o.ColorTrait = TraitIndex("Height");
         }},
        {"Marker alleles (c1m000 to c1m002)",
         [](TViewOptions& o) {
             o.IndivContents = icMarkers;
             o.MarkSel = {0, 1, 2};
         }},
        {"IBD probabilities of chr1",
         [](TViewOptions& o) {
             o.IndivContents = icIBDprob;
             o.LG = 0;
             o.ProbWidthMM = 500;
             o.ProbHeighMM = 1800;
         }},
        {"Most probable founder alleles (chr1)",
         [](TViewOptions& o) {
             o.IndivContents = icIBDall;
             o.LG = 0;
             o.AllIBDmrk = false;
             o.IBDmrkSel.assign(size_t(LinkGrp[0]->nLoci()), 0);
             std::fill_n(o.IBDmrkSel.begin(), 4, 1);
         }},
    };
    std::vector<QImage> images;
    for (const TPanel& panel : panels) {
        family->AddView(panel.Caption, false);
        TView& view = *family->Views.back();
        panel.Options(view.Options);
        view.Recalculate();
        images.push_back(ChartCloseUp(view, 0.42));
    }

    // Two by two, each under its caption.
    constexpr int gap = 16, captionHeight = 26;
    int cellWidth = 0, rowHeight[2] = {0, 0};
    for (size_t k = 0; k < images.size(); ++k) {
        cellWidth = std::max(cellWidth, images[k].width());
        rowHeight[k / 2] = std::max(rowHeight[k / 2], images[k].height());
    }
    QImage whole(2 * cellWidth + gap, rowHeight[0] + rowHeight[1] + 2 * captionHeight + gap,
                 QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    QFont font("Liberation Sans");
    font.setPixelSize(15);
    painter.setFont(font);
    for (size_t k = 0; k < images.size(); ++k) {
        const int x = int(k % 2) * (cellWidth + gap);
        const int y = k < 2 ? 0 : rowHeight[0] + captionHeight + gap;
        painter.drawText(QRect(x, y, cellWidth, captionHeight), Qt::AlignCenter, panels[k].Caption);
        painter.drawImage(x + (cellWidth - images[k].width()) / 2, y + captionHeight, images[k]);
    }
    painter.end();
    family.reset();
    ClearData();
    return SaveScreenshot(whole, file, "arbolux_boxes_screenshot") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshot(argc, argv, Render);
}
