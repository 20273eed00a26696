#pragma once

#include "ImageFixture.h"
#include "charts/LegendContent.h"
#include "charts/LegendRows.h"
#include "charts/LegendWidths.h"
#include "common/PedigreeBuilder.h"

#include <string>
#include <vector>

/// Legend tests with the fixed measurer, whose legend font ("Arial" -11) has characters 6
/// pixels wide and a text cell 13 high.
///
/// The data set: founders A and B and their child C; the traits Height (integer 150, 100
/// and missing), Weight (real 1.25, 3.5 and missing, two decimals), Shape (letters C, A, B),
/// Colour (labels red, blue, red) and Empty (integer, no value); the groups G0 with M0, M1,
/// M2 at 10, 20, 30 cM and IBD positions at 8 and 33 cM (2 cM before the first locus and 3
/// after the last), and G1 with M3, M4, M5 at 10, 20, 30 cM and IBD positions at 10 and
/// 30; six founder alleles.
class TLegendFixture : public TImageFixture {
protected:
    static constexpr int CharWidth = 6;
    /// A legend row at (4, 16) of a list 190 pixels wide.
    static constexpr TRect Row{4, 16, 194, 32};

    void SetUp() override {
        TImageFixture::SetUp();
        Base = &BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
        AddIntTrait("Height", {150, 100, MissingInt});
        AddRealTrait("Weight", {1.25, 3.5, MissingReal}, 2);
        AddLetterTrait("Shape", {'C', 'A', 'B'});
        AddLabelTrait("Colour", {"red", "blue", "red"});
        AddIntTrait("Empty", {MissingInt, MissingInt, MissingInt});
        NALLELES = 6;
        AddGroup({{10, {}}, {20, {}}, {30, {}}}, {8, 33});
        AddGroup({{10, {}}, {20, {}}, {30, {}}}, {10, 30});
    }

    static constexpr int Height = 0, Weight = 1, Shape = 2, Colour = 3, Empty = 4;

    /// A new view of the base population, shown (the population's current view).
    TView& ShownView() {
        TView& view = NewView(*Base);
        Base->CurrentView = Base->ViewCount() - 1;
        return view;
    }

    /// The boxes of `view` coloured by trait `trait`, with `colors` for its categories.
    static void ColourBy(TView& view, int trait, std::vector<TColor> colors = {}) {
        view.Options.IFixedColor = false;
        view.Options.ColorTrait = trait;
        view.Options.TraitColors = std::move(colors);
    }

    /// The recording of one row drawn by `draw` into Row.
    template <class Draw>
    static TMetafile RecordRow(Draw draw) {
        TMetafile row(200, 40);
        TCanvas canvas(row);
        draw(canvas);
        return row;
    }

    /// The texts of a recording as "x:text" with their font colour where it is not black.
    static std::vector<std::string> PlacedTexts(const TMetafile& recording) {
        std::vector<std::string> texts;
        for (const auto& t : Drawn<TTextRecord>(recording)) {
            std::string text = std::to_string(t.Record.Pos.x) + ":" + t.Record.Text;
            if (t.Font.Color != clBlack) text += t.Font.Color == clGray ? " grey" : " coloured";
            texts.push_back(text);
        }
        return texts;
    }

    /// A row without content: filled white, nothing else.
    static void ExpectBlank(const TMetafile& recording, const std::string& what) {
        SCOPED_TRACE(what);
        const auto boxes = Drawn<TRectangleRecord>(recording);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Record.Box, Row);
        EXPECT_EQ(boxes[0].Pen.Color, clWhite);
        EXPECT_EQ(boxes[0].Brush, (TBrush{bsSolid, clWhite}));
        EXPECT_TRUE(Drawn<TTextRecord>(recording).empty());
    }

    TViewPop* Base = nullptr;
};
