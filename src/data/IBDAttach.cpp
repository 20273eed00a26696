#include "data/IBDAttach.h"

#include "data/Apportion.h"
#include "data/DataStore.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using TPositionPtr = std::unique_ptr<TIBDposition>;

TPositionPtr CopyAt(const TIBDposition& source, float position) {
    auto copy = std::make_unique<TIBDposition>(source.GroupIndex, position);
    copy->Prob = source.Prob;
    return copy;
}

// A new position at `position` between `lower` and `upper`: per individual and homolog the
// bytes interpolated linearly, apportioned to exactly 240.
TPositionPtr Interpolate(const TIBDposition& lower, const TIBDposition& upper, float position) {
    auto result = std::make_unique<TIBDposition>(lower.GroupIndex, position);
    const double t =
        (double(position) - lower.Position) / (double(upper.Position) - lower.Position);
    const size_t n = size_t(NALLELES);
    std::vector<float> shares(n);
    std::vector<int> bytes(n);
    for (size_t row = 0; row < result->Prob.size(); row += n) {
        const uint8_t* e = lower.Prob.data() + row;
        const uint8_t* d = upper.Prob.data() + row;
        uint8_t* out = result->Prob.data() + row;
        // Equal rows that sum to 240 come out unchanged: each share is a byte / 240, which
        // rounds back to the byte, and the total needs no correction. Most rows of
        // neighbouring positions are equal, so this spares most of the apportioning.
        if (std::equal(e, e + n, d) && std::accumulate(e, e + n, 0) == IBDProbScale) {
            std::copy(e, e + n, out);
            continue;
        }
        for (size_t a = 0; a < n; ++a)
            shares[a] = float((e[a] + (double(d[a]) - e[a]) * t) / IBDProbScale);
        ApportionTotal(shares, bytes, IBDProbScale);
        for (size_t a = 0; a < n; ++a)
            out[a] = uint8_t(bytes[a]);
    }
    return result;
}

// The group's IBD positions while loci are attached in map order. Positions are only ever
// inserted at the cursor, which never moves back, so the list is rebuilt in one pass: the
// positions before the cursor are done, the one at the cursor is an inserted one or the
// next position as read.
class TPositionCursor {
public:
    explicit TPositionCursor(std::vector<TPositionPtr> positions) : Read(std::move(positions)) {
        Done.reserve(Read.size());
    }
    /// The position at the cursor, or null past the last one.
    TIBDposition* Current() const {
        return Inserted ? Inserted.get() : Next < Read.size() ? Read[Next].get() : nullptr;
    }
    /// The index of the position at the cursor.
    int Index() const { return int(Done.size()); }
    /// The position before the cursor.
    const TIBDposition& Previous() const { return *Done.back(); }
    void Advance() { Done.push_back(Inserted ? std::move(Inserted) : std::move(Read[Next++])); }
    /// Inserts a position at the cursor. The position at the cursor is never an inserted
    /// one then: a locus beyond it has moved the cursor past it, a locus at it took it.
    void Insert(TPositionPtr position) { Inserted = std::move(position); }
    /// Appends a position after all others.
    void Append(TPositionPtr position) {
        while (Current())
            Advance();
        Done.push_back(std::move(position));
    }
    std::vector<TPositionPtr> Finish() {
        while (Current())
            Advance();
        return std::move(Done);
    }

private:
    std::vector<TPositionPtr> Read;
    size_t Next = 0;
    TPositionPtr Inserted;
    std::vector<TPositionPtr> Done;
};

} // namespace

void AttachLociToIBDPositions(int g) {
    TLinkGrp& group = *LinkGrp[size_t(g)];
    if (group.Loci.empty() || group.IBDPos.empty() || NALLELES < 1) return;
    const auto& loci = group.Loci;
    const float firstPosition = group.IBDPos.front()->Position;
    const float lastLocus = loci.back()->Position;
    const double lo = std::min(loci.front()->Position, firstPosition);
    const double hi = std::max(lastLocus, group.IBDPos.back()->Position);
    double tol = (hi - lo) * 0.01;
    if (!(tol > 0)) tol = 1;

    TPositionCursor cursor(std::move(group.IBDPos));
    size_t w = 0;
    if (firstPosition > loci.front()->Position) {
        // Loci before the first position share a copy of it at the first locus.
        cursor.Insert(CopyAt(*cursor.Current(), loci.front()->Position));
        for (; w < loci.size() && loci[w]->Position < firstPosition; ++w)
            loci[w]->IBDIndex = 0;
        cursor.Advance();
    }
    for (; w < loci.size(); ++w) {
        TLocus& locus = *loci[w];
        const float b = locus.Position;
        while (cursor.Current() && cursor.Current()->Position < b)
            cursor.Advance();
        const TIBDposition* next = cursor.Current();
        if (!next) {
            // Loci after the last position share a copy of it at the last locus.
            const int index = cursor.Index();
            cursor.Append(CopyAt(cursor.Previous(), lastLocus));
            for (; w < loci.size(); ++w)
                loci[w]->IBDIndex = index;
            break;
        }
        if (next->Position == b) {
            locus.IBDIndex = cursor.Index();
            continue;
        }
        // Here the previous position lies below the locus and the next one above it.
        const double below = double(b) - cursor.Previous().Position;
        const double above = double(next->Position) - b;
        // The nearer one within the tolerance; at equal distances the lower one.
        const bool upperNearer = below > above;
        if (upperNearer ? above < tol : below < tol) {
            locus.IBDIndex = upperNearer ? cursor.Index() : cursor.Index() - 1;
            continue;
        }
        locus.IBDIndex = cursor.Index();
        cursor.Insert(Interpolate(cursor.Previous(), *next, b));
    }
    group.IBDPos = cursor.Finish();
}
