#pragma once

#include "ChartFixture.h"
#include "DrawnRecords.h"
#include "data/DataStore.h"

#include <memory>
#include <string>
#include <vector>

/// Charts with box contents, at 96 pixels per inch with the fixed-width measurer: the name
/// font (Arial 9) has characters 6 pixels wide and a cell 15 high, the allele font (Arial 7)
/// characters 5 wide and a cell 11 high.
class TImageFixture : public TChartFixture {
protected:
    struct TLocusSpec {
        float Position;
        std::vector<std::string> AlleleNames;
        int IBDIndex = -1;
        std::vector<int8_t> FounderAlleles = {};
    };

    /// Appends a linkage group with these loci and IBD positions; returns its index.
    static int AddGroup(const std::vector<TLocusSpec>& loci, const std::vector<float>& ibd = {}) {
        const int g = AddLinkGrp("G" + std::to_string(LinkGrpCount()));
        TLinkGrp& group = *LinkGrp[size_t(g)];
        for (const TLocusSpec& entry : loci) {
            group.Loci.push_back(std::make_unique<TLocus>(
                group.nLoci(), g, "M" + std::to_string(LocusCount), entry.Position));
            TLocus& locus = *group.Loci.back();
            locus.AlleleNames = entry.AlleleNames;
            locus.IBDIndex = entry.IBDIndex;
            locus.FounderAlleles = entry.FounderAlleles;
            ++LocusCount;
        }
        for (float position : ibd)
            group.IBDPos.push_back(std::make_unique<TIBDposition>(g, position));
        return g;
    }

    /// The probability bytes of homolog h of the named individual at IBD position p of
    /// group `lg`.
    static void SetProbs(int lg, int p, const std::string& name, int h,
                         const std::vector<uint8_t>& bytes) {
        TIBDposition& position = *LinkGrp[size_t(lg)]->IBDPos[size_t(p)];
        for (size_t a = 0; a < bytes.size(); ++a)
            position.SetProb(G(name), h, int(a), bytes[a]);
    }

    /// A view of the founders A and B with the integer trait T (0 and 10): coloured by it
    /// (unless `fixed`), B's box takes HiCol `high`; fixed boxes take `back`. Laid out.
    static TView& TwoBoxes(TColor back, TColor high, bool fixed, bool frames) {
        TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}});
        AddIntTrait("T", {0, 10});
        TView& view = NewView(base);
        TViewOptions& o = view.Options;
        o.IBackCol = back;
        o.LoCol = 0x111111;
        o.HiCol = high;
        o.ColorTrait = 0;
        o.IFixedColor = fixed;
        o.IndFrames = frames;
        view.Recalculate();
        return view;
    }

    /// The image of the named member of the view's population.
    static std::shared_ptr<TMetafile> ImageOf(TView& view, const std::string& name,
                                              bool framed = false) {
        return view.CreateIndImage(V(*view.ViewPop, name), framed);
    }
};
