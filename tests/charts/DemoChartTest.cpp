/*
 * Reads a copy of the demo data file from a temporary directory and builds its root population.
 * For each content mode it then lays out and draws the overview chart. Each mode checks that the
 * name list and the strip images cover every member once, and that every record of each image lies
 * inside it. It also checks that each image has the mode's number of rows, and that the chart
 * turns into an EMF of more than 1000 bytes at DrawPPI.
 */
#include "ChartFixture.h"
#include "DrawnRecords.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "platform/EmfWriter.h"

// Whole charts of the demo data file (100 individuals, three linkage groups with markers and
// IBD data, 18 founder alleles) in every content mode, at 300 pixels per inch.

namespace {

class DemoChartTest : public TChartFixture {
protected:
    void SetUp() override {
        TChartFixture::SetUp();
        // Screen at 96 and printer at 300 pixels per inch, so DrawPPI is 300.
        SetChartResolution(96, 300);
        // A copy: reading writes the marker cache beside the file.
        const std::string text = ReadFileBytes(SourcePath("examples/demo.txt"));
        ASSERT_FALSE(text.empty());
        // LastReadError gives the cause when reading fails.
        ASSERT_TRUE(ReadDataFile(Dir.Write("demo.txt", text))) << LastReadError();
        Base = &CreateRootPop(*PopTree.AddRoot("Demo"));
    }

    /// Every part of the image lies within it: boxes, bands, ticks, outlines and texts.
    static void ExpectWithin(const TMetafile& image, const std::string& name) {
        SCOPED_TRACE(name);
        // Edges count as inside, so a point may lie on Width or Height itself.
        auto inside = [&](TPoint p) {
            return p.x >= 0 && p.y >= 0 && p.x <= image.Width && p.y <= image.Height;
        };
        for (const auto& r : Drawn<TRectangleRecord>(image))
            EXPECT_TRUE(inside({r.Record.Box.Left, r.Record.Box.Top}) &&
                        inside({r.Record.Box.Right, r.Record.Box.Bottom}));
        for (const auto& p : Drawn<TPolygonRecord>(image))
            for (TPoint q : p.Record.Points)
                EXPECT_TRUE(inside(q)) << q.x << "," << q.y;
        for (const auto& p : Drawn<TPolylineRecord>(image))
            for (TPoint q : p.Record.Points)
                EXPECT_TRUE(inside(q)) << q.x << "," << q.y;
        // A text must start inside the image, and its extent may pass the right edge by at most
        // one pixel; its height is not checked.
        for (const auto& t : Drawn<TTextRecord>(image))
            EXPECT_TRUE(inside(t.Record.Pos) &&
                        t.Record.Pos.x + t.Record.Extent.cx <= image.Width + 1)
                << t.Record.Text;
    }

    TTempDir Dir;
    TViewPop* Base = nullptr;
};

TEST_F(DemoChartTest, EveryContentModeDrawsEveryMember) {
    TView& view = *Base->Views[0];
    ASSERT_TRUE(view.IsOverview);
    view.Recalculate();
    struct Case {
        TIndivContents contents;
        size_t rowsPerImage; // allele texts, or IBD bars, below the name
    } cases[] = {
        {icNone, 0},
        {icMarkers, size_t(Ploidy) * size_t(LocusCount)},
        {icIBDall, size_t(Ploidy) * size_t(LinkGrp[0]->nLoci())},
        {icIBDprob, size_t(Ploidy)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndivContentsNames[c.contents]);
        TViewOptions& o = view.Options;
        o.IndivContents = c.contents;
        o.LG = 0;
        o.MarkSel.clear();
        // Every locus is chosen. Markers mode therefore shows Ploidy texts per locus, while
        // founder alleles mode shows only the loci of group 0.
        for (int k = 0; k < LocusCount; ++k)
            o.MarkSel.push_back(k);
        view.ClearIndImages();
        view.CalcPositions();
        TStringList list;
        const auto chart = view.DrawChart(false, list);
        EXPECT_EQ(list.size(), size_t(Base->VPICount()));
        size_t images = 0;
        for (const TGenStrip& strip : view.GS)
            for (size_t i = 0; i < strip.IndImages.size(); ++i) {
                const TMetafile& image = *strip.IndImages[i];
                ++images;
                const std::string name = NameOf(view, strip.VPIs[i]);
                ExpectWithin(image, name);
                // Bars mode counts one outline polyline per homolog; the other modes count texts,
                // less the name line.
                const size_t rows = c.contents == icIBDprob ? Drawn<TPolylineRecord>(image).size()
                                                            : Texts(image).size() - 1;
                EXPECT_EQ(rows, c.rowsPerImage) << name;
            }
        EXPECT_EQ(images, size_t(Base->VPICount()));
        EXPECT_GT(MakeEmf(*chart, DrawPPI).size(), 1000u);
    }
}

} // namespace
