/*
 * Finds the founder individual and homolog each founder allele comes from, then builds the order
 * in which founder alleles are shown. FindFounderAlleleOrigins sorts individuals into candidate
 * lists on the read, resets the tables through SetNoFounderAlleleOrigins, and scans the
 * probability bytes at the first IBD position of the first linkage group. OrderFounderAlleles runs
 * afterwards: it builds one key per allele and sorts the indexes with indexx and the greater-than
 * comparators. The tables and the sort keys are booked through TMarkerBytes while they exist.
 */
#include "data/FounderAlleles.h"

#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/IndexSort.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <numeric>

namespace {

// Width of the text keys of founder alleles without an origin.
constexpr size_t NoOriginKeyWidth = 20;
// The key a - 1000000000 keeps alleles without an origin distinct and in the order of a. Alleles 0
// and 3 get -1000000000 and -999999997.
constexpr int64_t NoOriginNumberBase = 1000000000;

// Sorts the individuals into the candidate lists of the origin search.
void CollectCandidates(TDataFileRead& read) {
    read.OriginFounders.clear();
    read.OriginParent2Unknown.clear();
    read.OriginParent1Unknown.clear();
    for (int i = 0; i < IndivCount(); ++i) {
        const TCrossing* c = Indiv[size_t(i)].Crossing;
        // Founders are individuals with no crossing, or a non-cross crossing whose parent1 is
        // unknown. A cross with both parents known falls in no list.
        if (!c || (c->Type != ctCross && c->Parent1 < 0))
            read.OriginFounders.push_back(i);
        else if (c->Type == ctCross && c->Parent1 >= 0 && c->Parent2 < 0)
            read.OriginParent2Unknown.push_back(i);
        else if (c->Type == ctCross && c->Parent1 < 0)
            read.OriginParent1Unknown.push_back(i);
    }
}

} // namespace

void FindFounderAlleleOrigins(TDataFileRead& read) {
    CollectCandidates(read);
    // Only the first position of the first group is read, so only that group is checked.
    if (LinkGrp[0]->IBDPos.empty())
        throw Exception("NALLELES>0 but IBD probabilities missing in some or all linkage groups");
    TIBDposition& first = *LinkGrp[0]->IBDPos[0];
    // The tables are reset to -1 and booked before the search fills them.
    SetNoFounderAlleleOrigins();
    const int half = Ploidy / 2;
    int unfound = NALLELES;
    // One pass over the candidates in search order; the first homolog met for a founder
    // allele is its origin. That costs one look at each candidate byte.
    auto search = [&](const std::vector<int32_t>& list, int fromHomolog, int toHomolog) {
        for (int32_t i : list) {
            // The search stops taking homologs once every allele has an origin.
            for (int h = fromHomolog; h < toHomolog && unfound > 0; ++h) {
                // In individual i's row, homolog h's NALLELES bytes start at h * NALLELES.
                const uint8_t* probs = first.ProbRow(i) + size_t(h) * size_t(NALLELES);
                for (int a = 0; a < NALLELES; ++a) {
                    // An allele that already has an origin is skipped, so the first homolog met
                    // keeps it.
                    if (probs[a] <= FounderAlleleThreshold || FounderAlleleIndiv[size_t(a)] >= 0)
                        continue;
                    FounderAlleleIndiv[size_t(a)] = i;
                    FounderAlleleHomolog[size_t(a)] = h;
                    --unfound;
                }
            }
        }
    };
    search(read.OriginFounders, 0, Ploidy);
    // With parent2 unknown, only the second half of the homologs is searched; with Ploidy 4 that
    // is homologs 2 and 3.
    search(read.OriginParent2Unknown, half, Ploidy);
    search(read.OriginParent1Unknown, 0, half);
}

void SetNoFounderAlleleOrigins() {
    // The origin tables and the order made later: three int32 per founder allele.
    FounderAlleleTablesBooking.reset();
    FounderAlleleTablesBooking =
        std::make_unique<TMarkerBytes>(MarkerArraySize(NALLELES, 3 * sizeof(int32_t)));
    FounderAlleleIndiv.assign(size_t(NALLELES), -1);
    FounderAlleleHomolog.assign(size_t(NALLELES), -1);
}

bool CompareFounderAllelesByNumber(const std::vector<int64_t>& keys, int i, int j) {
    const int64_t a = keys[size_t(i)], b = keys[size_t(j)];
    // Equal keys are ordered by homolog.
    return a > b || (a == b && FounderAlleleHomolog[size_t(i)] > FounderAlleleHomolog[size_t(j)]);
}

bool CompareFounderAllelesByName(const std::vector<std::string>& keys, int i, int j) {
    // std::string compares its bytes as unsigned characters.
    const int c = keys[size_t(i)].compare(keys[size_t(j)]);
    return c > 0 || (c == 0 && FounderAlleleHomolog[size_t(i)] > FounderAlleleHomolog[size_t(j)]);
}

void OrderFounderAlleles() {
    // A negative NALLELES gives an empty order.
    const int n = std::max(NALLELES, 0);
    FounderAlleleOrder.resize(size_t(n));
    std::iota(FounderAlleleOrder.begin(), FounderAlleleOrder.end(), 0);
    const bool anyOrigin = std::any_of(FounderAlleleIndiv.begin(), FounderAlleleIndiv.end(),
                                       [](int32_t i) { return i >= 0; });
    // Without any origin, or with tables not sized to NALLELES, the order stays 0 .. n-1.
    if (!anyOrigin || int(FounderAlleleIndiv.size()) != n) return;
    if (NamesNumeric) {
        // The keys are booked for the duration of the sort and released when the scope ends.
        const TMarkerBytes keysBooking(MarkerArraySize(n, sizeof(int64_t)));
        std::vector<int64_t> keys(FounderAlleleOrder.size());
        for (int a = 0; a < n; ++a) {
            const int32_t i = FounderAlleleIndiv[size_t(a)];
            keys[size_t(a)] = i >= 0 ? Indiv[size_t(i)].NumName : a - NoOriginNumberBase;
        }
        indexx(n, FounderAlleleOrder,
               [&](int i, int j) { return CompareFounderAllelesByNumber(keys, i, j); });
    } else {
        const TMarkerBytes keysBooking(MarkerArraySize(n, sizeof(std::string)));
        std::vector<std::string> keys(FounderAlleleOrder.size());
        for (int a = 0; a < n; ++a) {
            const int32_t i = FounderAlleleIndiv[size_t(a)];
            if (i >= 0) {
                keys[size_t(a)] = Indiv[size_t(i)].Name;
            } else {
                const std::string number = IntToStr(a);
                // Right-aligning makes byte order match numeric order. Allele 9 gets 19 blanks
                // before "9" and allele 10 gets 18 blanks before "10", so the blank at offset 18
                // sorts 9 first.
                keys[size_t(a)] = std::string(NoOriginKeyWidth - number.size(), ' ') + number;
            }
        }
        indexx(n, FounderAlleleOrder,
               [&](int i, int j) { return CompareFounderAllelesByName(keys, i, j); });
    }
}
