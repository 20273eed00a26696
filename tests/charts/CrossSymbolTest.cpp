#include "ChartFixture.h"
#include "DrawnRecords.h"
#include "platform/TextMeasure.h"

// The crossing symbols, in CrossCol on PageCol.

namespace {

constexpr TColor Line = 0x0000AA, Page = 0x00EEEE;

class CrossSymbolTest : public TChartFixture {
protected:
    void SetUp() override {
        TChartFixture::SetUp();
        TViewPop& base = BuildBase({{"A", "-", "-"}});
        View = &NewView(base);
        View->Options.CrossCol = Line;
        View->Options.PageCol = Page;
    }
    void TearDown() override {
        SetTextMeasure(nullptr);
        TChartFixture::TearDown();
    }
    TView* View = nullptr;
};

/// Every character as wide as the font's character height: "DH" needs twice its height.
class TWideMeasure : public TTextMeasure {
public:
    int Width = -1; ///< a fixed width for every text, when set

protected:
    TSize ShownExtent(const TFont& font, const std::u16string& text) override {
        const int em = TFixedTextMeasure::EmPixels(font);
        return {Width >= 0 ? Width : int(text.size()) * em, em + em / 4};
    }
};

TEST_F(CrossSymbolTest, CrossAndSelfingAtSize100) {
    // Pen 10, h 5, c 50: arms of trunc(45 x 0.7071...) = 31.
    const std::vector<std::string> x{"19,19-81,81 0000AA/10", "19,81-81,19 0000AA/10"};
    const auto cross = View->MakeCrossSymbol(100);
    EXPECT_EQ(cross->Width, 100);
    EXPECT_EQ(cross->Height, 100);
    EXPECT_EQ(LineTexts(*cross), x);

    const auto self = View->MakeSelfSymbol(100);
    const auto circle = Drawn<TEllipseRecord>(*self);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].Record.Box, (TRect{5, 5, 95, 95}));
    EXPECT_EQ(circle[0].Pen, (TPen{Line, 10}));
    EXPECT_EQ(circle[0].Brush, (TBrush{bsSolid, Page}));
    EXPECT_EQ(LineTexts(*self), x);
    // The circle is drawn first, the X over it.
    EXPECT_TRUE(std::holds_alternative<TEllipseRecord>(self->Records[2]));
}

TEST_F(CrossSymbolTest, MutationArrowAtSize100) {
    const auto symbol = View->MakeMutantSymbol(100);
    const auto lines = Drawn<TPolylineRecord>(*symbol);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Record.Points, (std::vector<TPoint>{{5, 95}, {39, 31}, {61, 69}, {95, 5}}));
    EXPECT_EQ(lines[1].Record.Points, (std::vector<TPoint>{{78, 12}, {95, 5}, {95, 25}}));
    EXPECT_EQ(lines[0].Pen, (TPen{Line, 10}));
}

// The pen is a tenth of the size, at least 1 pixel: a symbol below 20 pixels has a pen of 1.
TEST_F(CrossSymbolTest, PenWidthIsATenthOfTheSize) {
    const std::pair<int, int> cases[] = {{9, 1}, {15, 1}, {19, 1}, {20, 2}, {94, 9}};
    for (auto [size, pen] : cases) {
        SCOPED_TRACE(size);
        EXPECT_EQ(Drawn<TLineRecord>(*View->MakeCrossSymbol(size))[0].Pen.Width, pen);
        EXPECT_EQ(Drawn<TPolylineRecord>(*View->MakeMutantSymbol(size))[0].Pen.Width, pen);
    }
}

// The text's font starts at the symbol's height and shrinks by one pixel while the text is
// wider than the symbol; it stops at 1 pixel. The text is centred on a PageCol background.
TEST_F(CrossSymbolTest, TextSymbolsShrinkToFit) {
    TWideMeasure wide;
    struct Case {
        std::string name;
        int type, size;
        TTextMeasure* measure;
        int fixedWidth;
        std::string text;
        int height;
        TPoint pos;
    } cases[] = {
        // 2 x 7 = 14 fits 15; the cell is 7 + 1 = 8 high.
        {"DH shrinks", ctDH, 15, &wide, -1, "DH", -7, {0, 3}},
        {"VP shrinks", ctVegProp, 100, &wide, -1, "VP", -50, {0, 19}},
        {"another type shows ?", 7, 15, &wide, -1, "?", -15, {0, -1}},
        // The fixed measurer's characters are half the height wide: "DH" fits at once.
        {"DH fits", ctDH, 94, nullptr, -1, "DH", -94, {0, -11}},
        {"never below 1 pixel", ctDH, 15, &wide, 1000, "DH", -1, {-492, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wide.Width = c.fixedWidth;
        SetTextMeasure(c.measure);
        const auto symbol = View->MakeTextSymbol(c.size, c.type);
        const auto texts = Drawn<TTextRecord>(*symbol);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Record.Text, c.text);
        EXPECT_EQ(texts[0].Font.Height, c.height);
        EXPECT_EQ(texts[0].Font.Name, "Arial");
        EXPECT_EQ(texts[0].Font.Style, fsBold);
        EXPECT_EQ(texts[0].Font.Color, Line);
        EXPECT_EQ(texts[0].Brush, (TBrush{bsSolid, Page}));
        EXPECT_EQ(texts[0].Record.Pos, c.pos);
    }
}

// One cached symbol per type 0 to 4 and one shared by every other type, made on first use
// at CrossSize.
TEST_F(CrossSymbolTest, SymbolsAreCachedByType) {
    View->Recalculate();
    TCrossing cross(0, 0, ctCross), dh(0, 0, ctDH), odd(0, 0, 7), other(0, 0, -2);
    const auto symbol = View->GetCrossSymbol(cross);
    EXPECT_EQ(symbol->Width, View->CrossSize);
    EXPECT_EQ(View->GetCrossSymbol(cross), symbol);
    EXPECT_EQ(View->CrossSymbols[0], symbol);
    EXPECT_EQ(Texts(*View->GetCrossSymbol(dh)), std::vector<std::string>{"DH"});
    const auto shared = View->GetCrossSymbol(odd);
    EXPECT_EQ(View->CrossSymbols[5], shared);
    EXPECT_EQ(View->GetCrossSymbol(other), shared);
    EXPECT_EQ(Texts(*shared), std::vector<std::string>{"?"});
    View->ClearCrossSymbols();
    for (const auto& s : View->CrossSymbols)
        EXPECT_FALSE(s);
    EXPECT_NE(View->GetCrossSymbol(cross), symbol);
}

} // namespace
