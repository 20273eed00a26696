#pragma once

#include "PopulationFixture.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "common/RecordingHost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

/// Populations with views for the layout, geometry and zoom tests. Keeps the chart
/// resolution, the draw limit, Ploidy and the data file's symbols of the program and
/// restores them afterwards; the drawing resolution starts at 96 pixels per inch (screen
/// and no printer).
class TChartFixture : public TPopulationFixture {
protected:
    void SetUp() override {
        TPopulationFixture::SetUp();
        Saved = {DrawLimit, GetScreenPPI(), GetPrinterPPI(), ScreenPPI, DrawPPI, LineWidth, Ploidy};
        SavedSymbols = {UnknownSymbols, NullHomozSymbol, ConfirmedNullSymbol};
        SetChartResolution(96, 0);
        Ploidy = 2;
    }
    void TearDown() override {
        TPopulationFixture::TearDown();
        DrawLimit = Saved.DrawLimit;
        SetChartResolution(Saved.CurrentScreenPPI, Saved.PrinterPPI);
        ScreenPPI = Saved.ScreenPPI;
        DrawPPI = Saved.DrawPPI;
        LineWidth = Saved.LineWidth;
        Ploidy = Saved.Ploidy;
        UnknownSymbols = SavedSymbols.Unknown;
        NullHomozSymbol = SavedSymbols.NullHomoz;
        ConfirmedNullSymbol = SavedSymbols.ConfirmedNull;
    }

    /// Pedigree rows: the founders by name, then the other rows.
    static std::vector<TPedRow> Rows(const std::vector<std::string>& founders,
                                     const std::vector<TPedRow>& others) {
        std::vector<TPedRow> rows;
        for (const std::string& name : founders)
            rows.push_back({name, "-", "-"});
        rows.insert(rows.end(), others.begin(), others.end());
        return rows;
    }

    /// A new top-down view of `pop` with the built-in default options.
    static TView& NewView(TViewPop& pop) {
        pop.AddView("Chart", false);
        return *pop.Views.back();
    }

    static std::string NameOf(const TView& view, int vpi) {
        return Indiv[size_t(view.ViewPop->VPInd[size_t(vpi)])].Name;
    }

    /// The names in every strip, strip 0 first.
    static std::vector<std::vector<std::string>> Strips(const TView& view) {
        std::vector<std::vector<std::string>> strips;
        for (const TGenStrip& strip : view.GS) {
            strips.emplace_back();
            for (int32_t v : strip.VPIs)
                strips.back().push_back(NameOf(view, v));
        }
        return strips;
    }

    /// A crossing as text: "A x B" for a cross ("-" for an unknown parent), "A *SELF" and
    /// so on for the one-parent types.
    static std::string CrossingText(const TCrossing* x) {
        auto name = [](int32_t g) { return g < 0 ? std::string("-") : Indiv[size_t(g)].Name; };
        if (x->Type == ctCross) return name(x->Parent1) + " x " + name(x->Parent2);
        return name(x->Parent1) + " " + CrossTypeIndicators[size_t(x->Type)];
    }

    /// The crossings of every crossing strip, strip 0 (which has none) first.
    static std::vector<std::vector<std::string>> CrossingStrips(const TView& view) {
        std::vector<std::vector<std::string>> strips;
        for (const auto& strip : view.CrossStrips) {
            strips.emplace_back();
            if (!strip) continue;
            for (const TCrossing* x : strip->Crossings)
                strips.back().push_back(CrossingText(x));
        }
        return strips;
    }

    /// Every strip entry agrees with VPIStrip and VPIPos, each placed member stands where
    /// they say, and the strips' arrays have one entry per individual.
    static void ExpectConsistent(const TView& view, const std::string& step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(view.VPIStrip.size(), size_t(view.ViewPop->VPICount()));
        ASSERT_EQ(view.VPIPos.size(), view.VPIStrip.size());
        int entries = 0;
        for (int g = 0; g < view.GCount(); ++g) {
            const TGenStrip& strip = view.GS[size_t(g)];
            EXPECT_EQ(strip.IndCoord.size(), strip.VPIs.size());
            EXPECT_EQ(strip.IndImages.size(), strip.VPIs.size());
            for (int k = 0; k < strip.ICount(); ++k) {
                const int32_t v = strip.VPIs[size_t(k)];
                EXPECT_EQ(view.VPIStrip[size_t(v)], g) << NameOf(view, v);
                EXPECT_EQ(view.VPIPos[size_t(v)], k) << NameOf(view, v);
            }
            entries += strip.ICount();
        }
        int placed = 0;
        for (size_t v = 0; v < view.VPIStrip.size(); ++v) {
            if (view.VPIStrip[v] == -1) {
                EXPECT_EQ(view.VPIPos[v], -1);
                continue;
            }
            ++placed;
            ASSERT_LT(view.VPIStrip[v], view.GCount());
            const TGenStrip& strip = view.GS[size_t(view.VPIStrip[v])];
            ASSERT_LT(view.VPIPos[v], strip.ICount());
            EXPECT_EQ(strip.VPIs[size_t(view.VPIPos[v])], int32_t(v));
        }
        EXPECT_EQ(placed, entries);
    }

private:
    struct {
        int DrawLimit, CurrentScreenPPI, PrinterPPI, ScreenPPI, DrawPPI, LineWidth, Ploidy;
    } Saved{};
    struct {
        std::vector<std::string> Unknown;
        std::string NullHomoz, ConfirmedNull;
    } SavedSymbols;
};
