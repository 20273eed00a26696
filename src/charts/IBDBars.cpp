#include "charts/BoxColors.h"
#include "charts/ChartArithmetic.h"
#include "charts/ChartResolution.h"
#include "charts/MarkerLookups.h"
#include "charts/View.h"
#include "data/Apportion.h"
#include "data/DataStore.h"
#include "platform/Canvas.h"

#include <algorithm>

bool TView::IBDRowsFit(const TLinkGrp& group) const {
    const size_t alleles = size_t(std::max(NALLELES, 0));
    return BandShares.size() == alleles && BandPixels.size() == alleles &&
           MarkerY.size() == size_t(group.nLoci()) && IBDPosY.size() == size_t(group.nIBDPos()) &&
           IBDBands.size() == IBDPosY.size() &&
           std::all_of(IBDBands.begin(), IBDBands.end(),
                       [&](const auto& row) { return row.size() == alleles + 1; });
}

void TView::PrepareIBDRows() {
    FreeIBDRows();
    const TLinkGrp* group = ShownGroup();
    if (!group) return;
    // Rows spread the IBD positions' map range over DataHeight. A group without IBD
    // positions spreads its loci instead, so that their ticks stay apart.
    float first = 0, last = 0;
    if (group->nIBDPos() > 0) {
        first = group->IBDPos.front()->Position;
        last = group->IBDPos.back()->Position;
    } else if (group->nLoci() > 0) {
        first = group->Loci.front()->Position;
        last = group->Loci.back()->Position;
    }
    auto row = [&](float position) {
        if (first == last) return DataHeight / 2;
        const long double f =
            (static_cast<long double>(position) - first) / (static_cast<long double>(last) - first);
        return TruncToInt(f * DataHeight + 0.5L);
    };
    for (const auto& locus : group->Loci)
        MarkerY.push_back(row(locus->Position));
    for (const auto& position : group->IBDPos)
        IBDPosY.push_back(row(position->Position));
    IBDBands.assign(IBDPosY.size(), std::vector<int32_t>(size_t(std::max(NALLELES, 0)) + 1, 0));
    BandShares.assign(size_t(std::max(NALLELES, 0)), 0.0f);
    BandPixels.assign(BandShares.size(), 0);
}

void TView::FreeIBDRows() {
    MarkerY.clear();
    IBDPosY.clear();
    IBDBands.clear();
}

void TView::ComputeBands(const TLinkGrp& group, int g, int h) {
    const size_t alleles = BandShares.size();
    for (size_t p = 0; p < IBDBands.size(); ++p) {
        const std::span<const uint8_t> bytes = ProbBytesAt(*group.IBDPos[p], g, h, int(alleles));
        for (size_t a = 0; a < alleles; ++a)
            BandShares[a] = a < bytes.size() ? float(bytes[a]) / float(IBDProbScale) : 0.0f;
        // All zero where the position has no probabilities or the bar has no inner pixel.
        ApportionTotal(BandShares, BandPixels, HomologWidth - 1);
        std::vector<int32_t>& bands = IBDBands[p];
        bands[0] = 0;
        for (size_t a = 0; a < alleles; ++a)
            bands[a + 1] = bands[a] + BandPixels[a];
    }
}

void TView::DrawIBDBars(TCanvas& canvas, int g, TColor fill) {
    const TLinkGrp& group = *ShownGroup();
    // Images made outside a chart drawing compute the rows themselves.
    const bool ownRows = !IBDRowsFit(group);
    if (ownRows) PrepareIBDRows();

    const int top = DataTop, bottom = ClampToInt(int64_t(DataTop) + DataHeight);
    const int width = HomologWidth, tick = HomologWidth / 20;
    const size_t positions = IBDBands.size(), alleles = BandShares.size();
    for (int h = 0; h < int(HomologX.size()); ++h) {
        const int x = HomologX[size_t(h)];
        if (positions > 0 && alleles > 0) {
            ComputeBands(group, g, h);
            canvas.Pen.Width = 1;
            canvas.Brush.Style = bsSolid;
            for (size_t a = 0; a < alleles; ++a) {
                // A band of no width anywhere adds nothing the next band does not cover.
                if (std::all_of(IBDBands.begin(), IBDBands.end(),
                                [a](const auto& b) { return b[a] == b[a + 1]; }))
                    continue;
                canvas.Pen.Color = canvas.Brush.Color = FounderAlleleColor(Options, int(a));
                if (positions == 1) {
                    canvas.Rectangle(x + IBDBands[0][a] + 1, top, x + IBDBands[0][a + 1] + 1,
                                     bottom);
                    continue;
                }
                // The band's left edge down the map, then its right edge back up: its width
                // follows the probability, linear between IBD positions.
                std::vector<TPoint> points;
                points.reserve(2 * positions);
                for (size_t p = 0; p < positions; ++p)
                    points.push_back({x + IBDBands[p][a] + 1, top + IBDPosY[p]});
                for (size_t p = positions; p-- > 0;)
                    points.push_back({x + IBDBands[p][a + 1] + 1, top + IBDPosY[p]});
                canvas.Polygon(std::move(points));
            }
        }

        // Marker ticks point outward: left, except right of the second bar of a diploid.
        // Shown markers (all when there is no marker choice) cross the bar.
        canvas.Pen = {ContrastColor(fill), LineWidth};
        const bool right = Ploidy == 2 && h == 1;
        for (size_t i = 0; i < MarkerY.size(); ++i) {
            const int y = ClampToInt(int64_t(top) + MarkerY[i]);
            const bool full =
                Options.IBDmrkSel.empty() || (i < Options.IBDmrkSel.size() && Options.IBDmrkSel[i]);
            if (right) {
                canvas.MoveTo(full ? x : x + width, y);
                canvas.LineTo(x + width + tick, y);
            } else {
                canvas.MoveTo(x - tick, y);
                canvas.LineTo(full ? x + width : x, y);
            }
        }
        canvas.Brush.Style = bsClear;
        canvas.Polyline({{x, top}, {x, bottom}, {x + width, bottom}, {x + width, top}, {x, top}});
    }
    if (ownRows) FreeIBDRows();
}
