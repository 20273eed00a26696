/*
 * Checks the EMF bytes that MakeEmf and WriteEmf produce by parsing them back with TEmfReader and
 * reading each record field by field: the header, the drawing primitives, text, pens, object
 * handles, nested and stretched metafiles, and write failures. Each test draws with a TCanvas onto
 * a TMetafile, serializes it at some pixels per inch, then finds records with OfType. It reads
 * values at byte offsets from a record's start with Field, U32, U16 and Utf16. An EMF record
 * begins with its type and size, so a record's own fields start at offset 8.
 */
#include "platform/EmfWriter.h"

#include "common/EmfReader.h"
#include "common/FailingStream.h"
#include "common/SampleMetafiles.h"
#include "common/TempDir.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {
/// A box with a name and a nested crossing symbol: what a small chart records.
TMetafile SmallChart() {
    std::shared_ptr<TMetafile> symbol = SampleSymbol();
    TMetafile chart(300, 200);
    TCanvas c(chart);
    c.Brush.Color = clYellow;
    c.Rectangle(10, 10, 110, 50);
    c.Font.Height = -20;
    c.TextOut(12, 12, "Ann");
    c.Draw(50, 100, symbol);
    c.Draw(150, 100, symbol);
    c.Brush.Style = bsClear;
    c.Pen.Color = clRed;
    c.Polyline({{0, 0}, {10, 20}, {30, 5}});
    c.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    return chart;
}

// A parse error is reported as a non-fatal failure, and the reader is still returned so the
// caller's checks go on.
TEmfReader Read(const TMetafile& m, int ppi) {
    TEmfReader reader(MakeEmf(m, ppi));
    EXPECT_EQ(reader.Error(), "");
    return reader;
}

// Reads n consecutive 32-bit fields spaced 4 bytes apart. For example, from = 8 and n = 4 read
// offsets 8, 12, 16 and 20, which is a record's bounding rectangle.
std::vector<int32_t> Fields(const TEmfReader& r, const TEmfRecordView& v, size_t from, int n) {
    std::vector<int32_t> fields;
    for (int i = 0; i < n; ++i)
        fields.push_back(r.Field(v, from + 4 * size_t(i)));
    return fields;
}
} // namespace

TEST(EmfWriter, HeaderHoldsBoundsPhysicalFrameAndTotals) {
    // The frame is in hundredths of a millimetre, width / ppi * 2540 rounded. For example, 1000 px
    // at 300 ppi is 8466.7, giving 8467, and 333 px is 2819.4, giving 2819. 96 px at 96 ppi is
    // exactly one inch, 2540.
    struct Case {
        int width, height, ppi;
        std::vector<int32_t> frame;
    } cases[] = {
        {96, 48, 96, {0, 0, 2540, 1270}},
        {600, 300, 600, {0, 0, 2540, 1270}},
        {1000, 333, 300, {0, 0, 8467, 2819}},
    };
    for (const Case& c : cases) {
        TMetafile m(c.width, c.height);
        TCanvas(m).Rectangle(0, 0, 10, 10);
        TEmfReader r = Read(m, c.ppi);
        ASSERT_GE(r.Records().size(), 2u);
        const TEmfRecordView& h = r.Records().front();
        EXPECT_EQ(h.Type, emr::Header);
        // The bounds are inclusive, so the right edge is width - 1 while the frame's right edge
        // uses the full width.
        EXPECT_EQ(Fields(r, h, 8, 4), (std::vector<int32_t>{0, 0, c.width - 1, c.height - 1}));
        EXPECT_EQ(Fields(r, h, 24, 4), c.frame);
        EXPECT_EQ(r.U32(40), 0x464D4520u); // signature
        EXPECT_EQ(r.U32(44), 0x10000u);    // version
        // The header's byte total must equal the whole file's size, and the field at 52 must equal
        // the number of records parsed.
        EXPECT_EQ(r.U32(48), r.Bytes().size());
        EXPECT_EQ(r.U32(52), r.Records().size());
        // The reference device: its pixels per millimetre are the drawing resolution.
        int devicePixels = r.Field(h, 72), deviceMm = r.Field(h, 80);
        EXPECT_NEAR(devicePixels / double(deviceMm), c.ppi / 25.4, 1e-9);
        EXPECT_EQ(r.Field(h, 100), deviceMm * 1000); // micrometres
        uint32_t nDescription = r.U32(60), offDescription = r.U32(64);
        // The description is UTF-16: two NUL-terminated strings and a final NUL. The explicit
        // length of 15 keeps the embedded NULs in the std::string.
        EXPECT_EQ(r.Utf16(offDescription, nDescription), std::string("Arbolux\0Chart\0\0", 15));
        const TEmfRecordView& eof = r.Records().back();
        EXPECT_EQ(eof.Type, emr::Eof);
        // The last record is 20 bytes, and its field at offset 16 repeats that size.
        EXPECT_EQ(eof.Size, 20u);
        EXPECT_EQ(r.Field(eof, 16), 20);
    }
}

TEST(EmfWriter, WritesThePrimitivesWithTheirCoordinates) {
    TEmfReader r = Read(SmallChart(), 96);
    std::vector<TEmfRecordView> rects = r.OfType(emr::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(Fields(r, rects[0], 8, 4), (std::vector<int32_t>{10, 10, 110, 50}));

    // The nested symbol is inlined at both offsets.
    std::vector<TEmfRecordView> ellipses = r.OfType(emr::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    // Each copy of the symbol's ellipse spans 1,1 to 19,19 inside the symbol, moved by the drawing
    // offset. The first copy, at 50,100, gives 51,101,69,119.
    EXPECT_EQ(Fields(r, ellipses[0], 8, 4), (std::vector<int32_t>{51, 101, 69, 119}));
    EXPECT_EQ(Fields(r, ellipses[1], 8, 4), (std::vector<int32_t>{151, 101, 169, 119}));
    std::vector<TEmfRecordView> moves = r.OfType(emr::MoveToEx), lines = r.OfType(emr::LineTo);
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(lines.size(), 2u);
    // The second MoveToEx/LineTo pair belongs to the copy drawn at 150,100, so its line runs from
    // local 2,2 to 18,18.
    EXPECT_EQ(Fields(r, moves[1], 8, 2), (std::vector<int32_t>{152, 102}));
    EXPECT_EQ(Fields(r, lines[1], 8, 2), (std::vector<int32_t>{168, 118}));

    std::vector<TEmfRecordView> polylines = r.OfType(emr::Polyline);
    ASSERT_EQ(polylines.size(), 1u);
    // A 28-byte fixed part holds the type, size, bounds and point count, followed by 8 bytes per
    // point. Three points give 52 bytes.
    EXPECT_EQ(polylines[0].Size, 28u + 3 * 8);
    // The bounds are the extremes of the points: x from 0 to 30 and y from 0 to 20.
    EXPECT_EQ(Fields(r, polylines[0], 8, 4), (std::vector<int32_t>{0, 0, 30, 20})); // bounds
    // Offset 24 holds the point count, 3, and the x,y pairs follow it.
    EXPECT_EQ(Fields(r, polylines[0], 24, 7), (std::vector<int32_t>{3, 0, 0, 10, 20, 30, 5}));

    std::vector<TEmfRecordView> arcs = r.OfType(emr::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(Fields(r, arcs[0], 8, 8), (std::vector<int32_t>{0, 0, 100, 100, 100, 50, 50, 0}));
    // Exactly one direction record is written for the single arc.
    std::vector<TEmfRecordView> direction = r.OfType(emr::SetArcDirection);
    ASSERT_EQ(direction.size(), 1u);
    EXPECT_EQ(r.Field(direction[0], 8), 1); // counter-clockwise
}

TEST(EmfWriter, WritesTextAsUtf16WithFontColourAndBackground) {
    TMetafile m(200, 100);
    {
        TCanvas c(m);
        c.Font.Name = "Arial";
        c.Font.Height = -20;
        c.Font.Style = fsBold | fsItalic;
        c.Font.Color = clBlue;
        c.Brush.Color = clAqua;
        c.TextOut(5, 6, "M\xFCller"); // Latin-1 u-umlaut
        c.Brush.Style = bsClear;
        c.TextOut(5, 40, "DH");
    }
    TEmfReader r = Read(m, 96);
    std::vector<TEmfRecordView> texts = r.OfType(emr::ExtTextOutW);
    ASSERT_EQ(texts.size(), 2u);
    const TEmfRecordView& t = texts[0];
    // Six advances of 10 make the text 60 wide. The inclusive right edge is 5 + 60 - 1 = 64, one
    // less than the opaque cell's 65 checked below.
    EXPECT_EQ(Fields(r, t, 8, 4), (std::vector<int32_t>{5, 6, 64, 30})); // bounds, inclusive
    EXPECT_EQ(Fields(r, t, 36, 2), (std::vector<int32_t>{5, 6}));        // reference point
    // The character count and the string offset are read at offsets 44 and 48. The string offset
    // is relative to the record's start.
    uint32_t chars = r.U32(t.Offset + 44), offString = r.U32(t.Offset + 48);
    EXPECT_EQ(chars, 6u);
    // The second UTF-16 unit is the byte's own code point, so the Latin-1 byte was widened and not
    // UTF-8 decoded.
    EXPECT_EQ(r.U16(t.Offset + offString + 2), 0x00FC);
    EXPECT_EQ(r.Utf16(t.Offset + offString, chars), "M\xFCller");
    uint32_t offDx = r.U32(t.Offset + 72);
    // The advance array is 4-aligned and ends the record: offDx plus 4 bytes per character equals
    // the record's size.
    EXPECT_EQ(offDx % 4, 0u);
    EXPECT_EQ(Fields(r, t, offDx, 6), (std::vector<int32_t>(6, 10)));
    EXPECT_EQ(offDx + 4 * chars, t.Size);
    // Under a solid brush the cell is filled: the opaque option with the cell rectangle.
    EXPECT_EQ(r.Field(t, 52), 2);
    // The cell rectangle is exclusive: 5 + 60 = 65 on the right.
    EXPECT_EQ(Fields(r, t, 56, 4), (std::vector<int32_t>{5, 6, 65, 31}));
    EXPECT_EQ(r.Field(texts[1], 52), 0);

    std::vector<TEmfRecordView> fonts = r.OfType(emr::ExtCreateFontIndirectW);
    ASSERT_EQ(fonts.size(), 1u);
    // The font description starts at 12: height at 12, weight at 28, the italic byte at 32 and the
    // UTF-16 face name at 40.
    EXPECT_EQ(r.Field(fonts[0], 12), -20);                  // height
    EXPECT_EQ(r.Field(fonts[0], 28), 700);                  // weight: bold
    EXPECT_EQ(uint8_t(r.Bytes()[fonts[0].Offset + 32]), 1); // italic
    EXPECT_EQ(r.Utf16(fonts[0].Offset + 40, 6), std::string("Arial\0", 6));

    std::vector<TEmfRecordView> colors = r.OfType(emr::SetTextColor);
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(r.U32(colors[0].Offset + 8), clBlue);
    std::vector<TEmfRecordView> modes = r.OfType(emr::SetBkMode);
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(r.Field(modes[0], 8), 2); // opaque under a solid brush
    EXPECT_EQ(r.Field(modes[1], 8), 1); // transparent under a clear one
    std::vector<TEmfRecordView> backgrounds = r.OfType(emr::SetBkColor);
    // There is only one background colour record. The second text, drawn under a clear brush,
    // needs none.
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(r.U32(backgrounds[0].Offset + 8), clAqua);
}

// Texts are written as shown: UTF-8 names decoded, other bytes read as Windows-1252, with
// one advance per UTF-16 unit summing to the measured width.
TEST(EmfWriter, WritesTheShownTextOfNames) {
    // In the mixed case, valid UTF-8 is followed by a stray byte. The expected text shows the
    // whole string then read as Windows-1252, not only its invalid part.
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string shown;
    } cases[] = {
        {"ASCII", "Camp", u"Camp"},
        {"UTF-8",
         "C\xC3\xA8"
         "amp \xE2\x82\xAC",
         u"C\u00E8amp \u20AC"},
        {"Windows-1252",
         "C\xE8"
         "amp \x80",
         u"C\u00E8amp \u20AC"},
        {"mixed: Windows-1252",
         "C\xC3\xA8"
         "amp \xE8",
         u"C\u00C3\u00A8amp \u00E8"},
        {"surrogate pair", "\xF0\x9F\x8C\xB1", u"\U0001F331"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMetafile m(200, 50);
        TCanvas canvas(m);
        canvas.Font.Height = -20;
        canvas.TextOut(5, 6, c.bytes);
        // The width is measured with the same canvas and font that drew the text.
        const int width = canvas.TextWidth(c.bytes);
        TEmfReader r = Read(m, 96);
        std::vector<TEmfRecordView> texts = r.OfType(emr::ExtTextOutW);
        ASSERT_EQ(texts.size(), 1u);
        const TEmfRecordView& t = texts[0];
        const uint32_t chars = r.U32(t.Offset + 44), offString = r.U32(t.Offset + 48);
        EXPECT_EQ(r.Utf16Units(t.Offset + offString, chars), c.shown);
        // The surrogate case has two UTF-16 units for one code point, so two advances must still
        // sum to the measured width.
        const std::vector<int32_t> dx = Fields(r, t, r.U32(t.Offset + 72), int(chars));
        int sum = 0;
        for (int32_t d : dx)
            sum += d;
        EXPECT_EQ(sum, width);
        // The bounds' right edge is inclusive, so it is the reference x plus the width minus one.
        EXPECT_EQ(r.Field(t, 16), 5 + width - 1); // the bounds' right edge
    }
}

// A cosmetic pen is one unit wide by definition: wider pens are solid geometric pens with
// round ends and joins, as the screen draws them.
TEST(EmfWriter, PensWiderThanOneUnitAreGeometric) {
    struct Case {
        int width;
        uint32_t type, style;
        int written;
    } cases[] = {
        {0, emr::CreatePen, 0, 1},
        {1, emr::CreatePen, 0, 1},
        {2, emr::ExtCreatePen, 0x10000, 2},
        {5, emr::ExtCreatePen, 0x10000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        TMetafile m(50, 50);
        {
            TCanvas canvas(m);
            canvas.Pen = {0x123456, c.width};
            canvas.MoveTo(1, 1);
            canvas.LineTo(40, 40);
        }
        TEmfReader r = Read(m, 600);
        // A width must produce only one of the two pen kinds.
        const uint32_t other = c.type == emr::CreatePen ? emr::ExtCreatePen : emr::CreatePen;
        EXPECT_TRUE(r.OfType(other).empty());
        std::vector<TEmfRecordView> pens = r.OfType(c.type);
        ASSERT_EQ(pens.size(), 1u);
        const TEmfRecordView& pen = pens[0];
        if (c.type == emr::CreatePen) {
            EXPECT_EQ(pen.Size, 28u);
            // The pen data at 12 holds the style, the x and y of the width (y unused, 0), and the
            // colour.
            EXPECT_EQ(Fields(r, pen, 12, 4), (std::vector<int32_t>{0, c.written, 0, 0x123456}));
        } else {
            // No brush bitmap, then the pen: style, width, solid brush, colour, no hatch
            // and no style entries.
            EXPECT_EQ(pen.Size, 52u);
            // These ten fields run from the bitmap offset at 12 to the style-entry count. The
            // width sits at 32, which the stretch test also reads.
            EXPECT_EQ(Fields(r, pen, 12, 10), (std::vector<int32_t>{0, 0, 0, 0, int32_t(c.style),
                                                                    c.written, 0, 0x123456, 0, 0}));
        }
    }
}

TEST(EmfWriter, ObjectsAreCreatedSelectedAndDeletedInOrder) {
    TEmfReader r = Read(SmallChart(), 96);
    // The header's handle count bounds every created handle: each must lie in 1 to handles - 1.
    const uint32_t handles = r.U16(56);
    std::set<uint32_t> alive;
    std::map<uint32_t, uint32_t> kindOf;   // handle -> its kind, by creating record type
    std::map<uint32_t, uint32_t> selected; // kind -> handle
    for (const TEmfRecordView& v : r.Records()) {
        // Records shorter than 12 bytes have no handle field and read as 0.
        uint32_t h = v.Size >= 12 ? r.U32(v.Offset + 8) : 0;
        switch (v.Type) {
        case emr::CreatePen:
        case emr::ExtCreatePen:
        case emr::CreateBrushIndirect:
        case emr::ExtCreateFontIndirectW:
            EXPECT_GT(h, 0u);
            EXPECT_LT(h, handles);
            EXPECT_FALSE(alive.count(h)) << "handle " << h << " reused while alive";
            alive.insert(h);
            // Both pen record types count as one kind, so selecting either replaces the other.
            kindOf[h] = v.Type == emr::ExtCreatePen ? emr::CreatePen : v.Type; // both pens
            break;
        case emr::SelectObject:
            if (h & 0x80000000u) {
                // A stock object replaces whatever of its kind was selected.
                uint32_t kind = h == 0x80000000u || h == 0x80000005u ? emr::CreateBrushIndirect
                                : h == 0x8000000Du                   ? emr::ExtCreateFontIndirectW
                                                                     : emr::CreatePen;
                selected.erase(kind);
            } else {
                EXPECT_TRUE(alive.count(h)) << "selects unknown handle " << h;
                selected[kindOf[h]] = h;
            }
            break;
        case emr::DeleteObject:
            EXPECT_TRUE(alive.count(h)) << "deletes unknown handle " << h;
            // When nothing of the kind is selected, operator[] yields 0, which never equals a
            // created handle.
            EXPECT_NE(selected[kindOf[h]], h) << "deletes selected handle " << h;
            alive.erase(h);
            break;
        default:
            break;
        }
    }
    // Every created object must be deleted by the end of the file.
    EXPECT_TRUE(alive.empty());
    // The symbols share one pen, so the second one creates nothing new.
    EXPECT_EQ(r.OfType(emr::CreatePen).size(), 2u);    // chart, red
    EXPECT_EQ(r.OfType(emr::ExtCreatePen).size(), 1u); // the symbol's, 2 wide
}

TEST(EmfWriter, FillRectAndClearBrushUseNullObjects) {
    TMetafile m(50, 50);
    {
        TCanvas c(m);
        c.Brush.Color = clGreen;
        // The writer selects the stock pen and draws a pen-less rectangle, then brings the chart
        // pen back.
        c.FillRect({0, 0, 31, 21});
        c.Brush.Style = bsClear;
        c.Rectangle(1, 1, 5, 5);
        // No record may follow for this fill: the expected list ends with the closing selects and
        // deletes.
        c.FillRect({0, 0, 5, 5}); // a clear brush fills nothing
    }
    TEmfReader r = Read(m, 96);
    std::vector<uint32_t> types = r.Types();
    // The first four records and the final one, the end-of-file record, are left out, so only the
    // drawing body is compared.
    std::vector<uint32_t> body(types.begin() + 4, types.end() - 1);
    EXPECT_EQ(body, (std::vector<uint32_t>{
                        emr::SelectObject, // null pen
                        emr::CreateBrushIndirect, emr::SelectObject, emr::Rectangle, emr::CreatePen,
                        emr::SelectObject,                                    // the pen returns
                        emr::SelectObject,                                    // null brush
                        emr::Rectangle, emr::SelectObject, emr::DeleteObject, // closing: stock pen
                        emr::SelectObject, emr::DeleteObject,                 // stock brush
                    }));
    std::vector<TEmfRecordView> selects = r.OfType(emr::SelectObject);
    // The first select uses a stock value that the handle test counts as a pen, and the fourth one
    // that it counts as a brush.
    EXPECT_EQ(r.U32(selects[0].Offset + 8), 0x80000008u);
    EXPECT_EQ(r.U32(selects[3].Offset + 8), 0x80000005u);
    std::vector<TEmfRecordView> rects = r.OfType(emr::Rectangle);
    // Drawn without a pen, a rectangle is one pixel smaller: the fill grows to cover it.
    EXPECT_EQ(Fields(r, rects[0], 8, 4), (std::vector<int32_t>{0, 0, 32, 22}));
}

TEST(EmfWriter, StretchedNestedMetafilesAreScaled) {
    auto image = std::make_shared<TMetafile>(10, 10);
    {
        TCanvas c(*image);
        c.Pen.Width = 2;
        c.Font.Height = -8;
        c.Rectangle(0, 0, 10, 10);
        c.TextOut(1, 1, "ab");
    }
    TMetafile m(100, 100);
    // The 10x10 image stretches to 20 wide and 30 high, scales of 2 and 3.
    TCanvas(m).StretchDraw({20, 30, 40, 60}, image);
    TEmfReader r = Read(m, 96);
    std::vector<TEmfRecordView> rects = r.OfType(emr::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(Fields(r, rects[0], 8, 4), (std::vector<int32_t>{20, 30, 40, 60}));
    std::vector<TEmfRecordView> pens = r.OfType(emr::ExtCreatePen);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(r.Field(pens[0], 32), 5); // width 2 at a mean scale of 2.5
    std::vector<TEmfRecordView> fonts = r.OfType(emr::ExtCreateFontIndirectW);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(r.Field(fonts[0], 12), -24); // height 8 at the vertical scale 3
    std::vector<TEmfRecordView> texts = r.OfType(emr::ExtTextOutW);
    ASSERT_EQ(texts.size(), 1u);
    // The text's reference point 1,1 maps to 20 + 1*2 and 30 + 1*3, giving 22,33.
    EXPECT_EQ(Fields(r, texts[0], 36, 2), (std::vector<int32_t>{22, 33}));
    uint32_t offDx = r.U32(texts[0].Offset + 72);
    EXPECT_EQ(Fields(r, texts[0], offDx, 2), (std::vector<int32_t>{8, 8})); // 4 pixels x 2
}

TEST(EmfWriter, SelfNestingStopsAtTheNestingLimit) {
    auto m = std::make_shared<TMetafile>(10, 10);
    TCanvas c(*m);
    c.Rectangle(0, 0, 10, 10);
    c.Draw(0, 0, m); // drawn into itself
    TEmfReader r(MakeEmf(*m, 96));
    EXPECT_EQ(r.Error(), "");
    // Each nesting level adds one rectangle until the limit stops the recursion, and the output
    // still parses without error.
    EXPECT_EQ(r.OfType(emr::Rectangle).size(), size_t(MaxMetafileNesting));
    // The metafile holds a shared_ptr to itself, so without this line it would never be freed.
    m->Records.clear(); // breaks the ownership cycle
}

TEST(EmfWriter, ReportsFailedWritesAndSavesAtomically) {
    TMetafile chart = SmallChart();
    std::string bytes = MakeEmf(chart, 96);
    TFailingStream failing(100);
    // The failing stream makes WriteEmf return false instead of throwing.
    EXPECT_FALSE(WriteEmf(failing, chart, 96));
    std::ostringstream ok;
    EXPECT_TRUE(WriteEmf(ok, chart, 96));
    // A working stream gets exactly the bytes that MakeEmf returns.
    EXPECT_EQ(ok.str(), bytes);

    TTempDir dir;
    std::string path = dir.Write("chart.emf", "old");
    SaveEmfToFile(path, chart, 96);
    // The old contents, "old", are fully replaced by the EMF bytes.
    EXPECT_EQ(ReadFileBytes(path), bytes);
    // A save into a directory that does not exist throws EFileError, and a resolution of 0 is
    // rejected with Exception.
    EXPECT_THROW(SaveEmfToFile(dir.File("missing/chart.emf"), chart, 96), EFileError);
    EXPECT_THROW(MakeEmf(chart, 0), Exception);
}
