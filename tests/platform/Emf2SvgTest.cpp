// An independent EMF reader (libemf2svg) must convert what the EMF writer produces.

#include "common/EmfToSvg.h"
#include "common/SampleMetafiles.h"
#include "platform/Canvas.h"
#include "platform/EmfWriter.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// True when part occurs anywhere in svg. Each expected fragment is checked on its own, so their
// order in the SVG is not tested.
bool Has(const std::string& svg, const std::string& part) {
    return svg.find(part) != std::string::npos;
}
} // namespace

TEST(Emf2Svg, ConvertsTextsAndShapes) {
    std::shared_ptr<TMetafile> symbol = SampleSymbol();
    TMetafile chart(301, 201);
    {
        TCanvas c(chart);
        c.Brush.Color = clYellow;
        c.Rectangle(10, 10, 110, 50);
        c.Font.Height = -20;
        c.Font.Style = fsBold;
        c.TextOut(12, 12, "Ann");
        c.Font.Style = 0;
        c.Font.Color = clGreen;
        c.TextOut(12, 60, "VP");
        // The expected ellipse centres, 60,110 and 160,110, each lie 10 units right of and below
        // their drawing offsets, so both copies of the symbol are placed by offset alone.
        c.Draw(50, 100, symbol);
        c.Draw(150, 100, symbol);
        c.Brush.Style = bsClear;
        c.Pen.Color = clRed;
        c.Polyline({{0, 0}, {10, 20}, {30, 5}});
        c.Brush.Style = bsSolid;
        c.Brush.Color = clBlue;
        c.Polygon({{200, 100}, {220, 140}, {240, 100}});
        // The box 0,0 to 100,100 gives centre 50,50 and radius 50. The arc starts on the radial
        // through 100,50, which is the right side, and ends on the one through 50,0, which is the
        // top, so the SVG arc ends at 50,0.
        c.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    }
    // Bounds are inclusive, so a picture of 301 pixels maps 1:1 onto 300 SVG units.
    std::string svg = EmfToSvg(MakeEmf(chart, 96), 300, 200);
    // The converter prints coordinates with four decimals, so the fragments must match that text
    // exactly.
    const char* parts[] = {
        "<![CDATA[Ann]]>",
        "<![CDATA[VP]]>",
        "font-family=\"Arial\"",
        "font-weight=\"700\"",
        "fill=\"#008000\"", // the green text
        "<svg:rect x=\"10.0000\" y=\"10.0000\" width=\"100.0000\"",
        "fill=\"#FFFF00\"",
        "<svg:ellipse cx=\"60.0000\" cy=\"110.0000\"", // the symbol at both places
        "<svg:ellipse cx=\"160.0000\" cy=\"110.0000\"",
        "M 152.0000,102.0000 L 168.0000,118.0000",
        "L 10.0000,20.0000 L 30.0000,5.0000 \" stroke=\"#FF0000\"", // the polyline
        "L 240.0000,100.0000 Z\" stroke=\"#FF0000\"",               // the polygon
        "fill=\"#0000FF\"",
        // Counter-clockwise on screen from the right to the top: SVG's sweep flag 0.
        "A 50.0000,50.0000 0 0 0 50.0000,0.0000",
    };
    // A failure prints the missing fragment and then the whole SVG.
    for (const char* part : parts)
        EXPECT_TRUE(Has(svg, part)) << part << " in\n" << svg;
}

// One nested image is drawn 1000 times. The test counts its text fragments, so a copy lost
// anywhere in the conversion shows up as a count below 1000.
TEST(Emf2Svg, ConvertsAChartOfManyNestedImages) {
    auto image = std::make_shared<TMetafile>(40, 20);
    {
        TCanvas c(*image);
        c.Brush.Color = 0x96FFFF;
        c.Rectangle(0, 0, 41, 21);
        c.TextOut(2, 2, "Name");
    }
    TMetafile chart(40 * 50, 20 * 40);
    {
        TCanvas c(chart);
        // Column i % 50 and row i / 50. For example, i = 999 lands at x 40*49 = 1960 and y 20*19 =
        // 380.
        for (int i = 0; i < 1000; ++i)
            c.Draw(40 * (i % 50), 20 * (i / 50), image);
    }
    std::string svg = EmfToSvg(MakeEmf(chart, 96), 2000, 800);
    size_t texts = 0;
    // The search resumes one byte past each hit, and the marker cannot overlap itself, so each
    // text is counted once.
    for (size_t pos = svg.find("<![CDATA[Name]]>"); pos != std::string::npos;
         pos = svg.find("<![CDATA[Name]]>", pos + 1))
        ++texts;
    EXPECT_EQ(texts, 1000u);
}
