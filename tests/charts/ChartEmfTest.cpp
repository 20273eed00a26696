#include "ImageFixture.h"
#include "common/EmfReader.h"
#include "common/EmfToSvg.h"
#include "platform/EmfWriter.h"

#include <map>
#include <set>

// Charts written as EMF files and read back: by the test reader record by record, and by
// libemf2svg, an independent reader, as other programs show them.

namespace {

class ChartEmfTest : public TImageFixture {
protected:
    /// The widths of the pens that the metafile and its nested ones draw lines and outlines
    /// with (a width below 1 draws as 1).
    static void RecordedPenWidths(const TMetafile& metafile, std::set<int>& widths) {
        TPen pen;
        for (const TMetaRecord& record : metafile.Records) {
            if (const auto* p = std::get_if<TPenRecord>(&record)) pen = p->Pen;
            if (const auto* d = std::get_if<TDrawRecord>(&record)) {
                if (d->Metafile) RecordedPenWidths(*d->Metafile, widths);
                continue;
            }
            const bool stroked = std::holds_alternative<TLineRecord>(record) ||
                                 std::holds_alternative<TPolylineRecord>(record) ||
                                 std::holds_alternative<TPolygonRecord>(record) ||
                                 std::holds_alternative<TRectangleRecord>(record) ||
                                 std::holds_alternative<TEllipseRecord>(record) ||
                                 std::holds_alternative<TArcRecord>(record);
            if (stroked) widths.insert(std::max(pen.Width, 1));
        }
    }
};

// At 600 pixels per inch (LineWidth 5) a chart with IBD bars draws with pens of 1 (the
// bands), 5 (frames, ticks, lines) and 9 (the symbols, a tenth of their size 94). Each comes back
// from the file with its width, as a geometric pen where it is wider than one unit, and libemf2svg
// strokes every line at its pen's width.
TEST_F(ChartEmfTest, PensKeepTheirWidthsInTheFile) {
    SetChartResolution(96, 600);
    ASSERT_EQ(LineWidth, 5);
    TViewPop& base =
        BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}, {"D", "C", "*SELF"}});
    NALLELES = 2;
    AddGroup({{0, {"p", "q"}, 0}, {50, {"p", "q"}, 1}}, {0, 50});
    for (const char* name : {"A", "B", "C", "D"})
        for (int p = 0; p < 2; ++p)
            for (int h = 0; h < 2; ++h)
                SetProbs(0, p, name, h, {uint8_t(60 + 60 * h), uint8_t(180 - 60 * h)});
    TView& view = NewView(base);
    view.Options.IndivContents = icIBDprob;
    view.Options.LG = 0;
    view.Recalculate();
    TStringList list;
    const auto chart = view.DrawChartFramed(list);
    std::set<int> recorded;
    RecordedPenWidths(*chart, recorded);
    EXPECT_EQ(recorded, (std::set<int>{1, 5, 9}));

    const std::string emf = MakeEmf(*chart, DrawPPI);
    TEmfReader r(emf);
    ASSERT_EQ(r.Error(), "");
    struct TPenKind {
        uint32_t Type, Style;
        bool operator<(const TPenKind& o) const {
            return std::tie(Type, Style) < std::tie(o.Type, o.Style);
        }
    };
    std::map<int, std::set<TPenKind>> written; // width -> the records that made such pens
    for (const TEmfRecordView& pen : r.OfType(emr::CreatePen))
        written[r.Field(pen, 16)].insert({emr::CreatePen, uint32_t(r.Field(pen, 12))});
    for (const TEmfRecordView& pen : r.OfType(emr::ExtCreatePen))
        written[r.Field(pen, 32)].insert({emr::ExtCreatePen, uint32_t(r.Field(pen, 28))});
    std::set<int> writtenWidths;
    for (const auto& [width, kinds] : written) {
        SCOPED_TRACE(width);
        writtenWidths.insert(width);
        const TPenKind expected = width > 1 ? TPenKind{emr::ExtCreatePen, 0x10000} // geometric
                                            : TPenKind{emr::CreatePen, 0};         // cosmetic
        EXPECT_EQ(kinds.size(), 1u);
        EXPECT_EQ(kinds.begin()->Type, expected.Type);
        EXPECT_EQ(kinds.begin()->Style, expected.Style);
    }
    EXPECT_EQ(writtenWidths, recorded);

    // Bounds are inclusive: one SVG unit per pixel.
    const std::string svg = EmfToSvg(emf, chart->Width - 1, chart->Height - 1);
    EXPECT_EQ(SvgStrokeWidths(svg), (std::set<double>{1, 5, 9}));
}

} // namespace
