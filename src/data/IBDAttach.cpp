#include "data/IBDAttach.h"

#include "data/Apportion.h"
#include "data/DataStore.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <numeric>
#include <vector>

namespace {

using TPositionPtr = std::unique_ptr<TIBDposition>;

// Eight bytes from p, the first in the lowest bits.
uint64_t LoadWord(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

// Rows of IBD bytes as words of eight bytes: Words whole words, then the last Rest bytes
// in the low bits of one more word (loaded together with the bytes before them).
struct TRowWords {
    explicit TRowWords(size_t n) : Words(n / 8), Rest(n % 8), Length(n) {}
    uint64_t Word(const uint8_t* row, size_t k) const { return LoadWord(row + 8 * k); }
    uint64_t RestWord(const uint8_t* row) const {
        return Rest == 0 ? 0 : LoadWord(row + Length - 8) >> (8 * (8 - Rest));
    }
    size_t Words, Rest, Length;
};

constexpr uint64_t LowBytes = 0x00FF00FF00FF00FFull, Low7 = 0x7F7F7F7F7F7F7F7Full,
                   HighBits = 0x8080808080808080ull;

// The sum of the eight bytes of a word.
int WordByteSum(uint64_t w) {
    w = (w & LowBytes) + ((w >> 8) & LowBytes); // four 16-bit sums
    return int((w * 0x0001000100010001ull) >> 48);
}

// The high bit of every byte of w that is not 0.
uint64_t NonzeroBytes(uint64_t w) {
    return (((w & Low7) + Low7) | w) & HighBits;
}

// True when the rows e and d are equal and sum to 240. Rows of at least eight bytes are
// read as words.
bool SameFullRow(const uint8_t* e, const uint8_t* d, const TRowWords& row) {
    if (row.Words == 0)
        return std::memcmp(e, d, row.Length) == 0 &&
               std::accumulate(e, e + row.Length, 0) == IBDProbScale;
    bool equal = true;
    int sum = 0;
    for (size_t k = 0; k < row.Words; ++k) {
        const uint64_t w = row.Word(e, k);
        equal &= w == row.Word(d, k);
        sum += WordByteSum(w);
    }
    const uint64_t rest = row.RestWord(e);
    return equal && rest == row.RestWord(d) && sum + WordByteSum(rest) == IBDProbScale;
}

// Appends to `held` the byte indices of a word, ascending, at which w is not 0.
size_t AddHeld(uint64_t w, size_t first, size_t* held) {
    size_t count = 0;
    for (uint64_t nonzero = NonzeroBytes(w); nonzero; nonzero &= nonzero - 1)
        held[count++] = first + size_t(std::countr_zero(nonzero)) / 8;
    return count;
}

// The indices, ascending, at which row e or row d holds a byte other than 0; returns their
// number. Rows hold only a few of them.
size_t HeldIndices(const uint8_t* e, const uint8_t* d, const TRowWords& row,
                   std::vector<size_t>& held) {
    size_t count = 0;
    if (row.Words == 0) {
        for (size_t a = 0; a < row.Length; ++a) {
            held[count] = a;
            count += (e[a] | d[a]) != 0;
        }
        return count;
    }
    for (size_t k = 0; k < row.Words; ++k)
        count += AddHeld(row.Word(e, k) | row.Word(d, k), 8 * k, held.data() + count);
    return count + AddHeld(row.RestWord(e) | row.RestWord(d), 8 * row.Words, held.data() + count);
}

TPositionPtr CopyAt(const TIBDposition& source, float position) {
    return std::make_unique<TIBDposition>(source.GroupIndex, position, source);
}

// A new position at `position` between `lower` and `upper`: per individual and homolog the
// bytes interpolated linearly, apportioned to exactly 240 (ApportionTotal).
TPositionPtr Interpolate(const TIBDposition& lower, const TIBDposition& upper, float position) {
    // Rows that come out as the lower position's are left as copied.
    auto result = std::make_unique<TIBDposition>(lower.GroupIndex, position, lower);
    const double t =
        (double(position) - lower.Position) / (double(upper.Position) - lower.Position);
    const size_t n = size_t(NALLELES);
    std::vector<float> shares(n);
    std::vector<int> bytes(n), whole(n);
    // The founder alleles held at either position; the others have share 0 and byte 0,
    // as copied from the lower position. Rows hold only a few of them.
    std::vector<size_t> held(n);
    const TRowWords words(n);
    for (size_t row = 0; row < result->Prob.size(); row += n) {
        const uint8_t* e = lower.Prob.data() + row;
        const uint8_t* d = upper.Prob.data() + row;
        uint8_t* out = result->Prob.data() + row;
        // Equal rows that sum to 240 come out unchanged: each share is a byte / 240, which
        // rounds back to the byte, and the total needs no correction. Most rows of
        // neighbouring positions are equal, so this spares most of the apportioning.
        if (SameFullRow(e, d, words)) continue;
        const size_t count = HeldIndices(e, d, words, held);
        // ApportionTotal on the held founder alleles alone: zero shares add nothing to the
        // sum (taken in the same order) and give 0.
        float sum = 0;
        for (size_t k = 0; k < count; ++k) {
            const size_t a = held[k];
            shares[a] = float((e[a] + (double(d[a]) - e[a]) * t) / IBDProbScale);
            sum += shares[a];
        }
        if (!(sum > 0) || !std::isfinite(sum)) {
            // All 0, as ApportionTotal gives.
            for (size_t k = 0; k < count; ++k)
                out[held[k]] = 0;
            continue;
        }
        int total = 0;
        for (size_t k = 0; k < count; ++k) {
            const size_t a = held[k];
            bytes[a] = ApportionedPart(shares[a], sum, IBDProbScale);
            total += bytes[a];
        }
        if (total != IBDProbScale) {
            // The correction looks at the whole row.
            std::fill(whole.begin(), whole.end(), 0);
            for (size_t k = 0; k < count; ++k)
                whole[held[k]] = bytes[held[k]];
            AdjustToTotal(whole, IBDProbScale);
            for (size_t a = 0; a < n; ++a)
                out[a] = uint8_t(whole[a]);
            continue;
        }
        for (size_t k = 0; k < count; ++k)
            out[held[k]] = uint8_t(bytes[held[k]]);
    }
    return result;
}

// The group's IBD positions while loci are attached in map order. Positions are only ever
// inserted at the cursor, which never moves back, so the new list is built in one pass: the
// positions before the cursor are done, the one at the cursor is an inserted one or the next
// position as read. The list as read stays as it is until Commit, which cannot fail: a pass
// that fails on the way (out of memory) leaves the group as it was.
class TPositionCursor {
public:
    explicit TPositionCursor(std::vector<TPositionPtr>& positions) : Read(positions) {
        Done.reserve(Read.size());
    }
    /// The position at the cursor, or null past the last one.
    const TIBDposition* Current() const {
        return Inserted ? Inserted : Next < Read.size() ? Read[Next].get() : nullptr;
    }
    /// The index of the position at the cursor.
    int Index() const { return int(Done.size()); }
    /// The position before the cursor.
    const TIBDposition& Previous() const { return *Done.back(); }
    void Advance() {
        Done.push_back(Inserted ? Inserted : Read[Next].get());
        if (Inserted)
            Inserted = nullptr;
        else
            ++Next;
    }
    /// Inserts a position at the cursor. The position at the cursor is never an inserted
    /// one then: a locus beyond it has moved the cursor past it, a locus at it took it.
    void Insert(TPositionPtr position) {
        New.push_back(std::move(position));
        Inserted = New.back().get();
    }
    /// Appends a position after all others.
    void Append(TPositionPtr position) {
        while (Current())
            Advance();
        New.push_back(std::move(position));
        Done.push_back(New.back().get());
    }
    /// Moves the cursor past the last position; the list is done, and its room taken.
    void End() {
        while (Current())
            Advance();
        List.resize(Done.size());
    }
    /// After End: the new list takes the place of the one read. Cannot fail.
    void Commit() noexcept {
        // The inserted positions were made in list order.
        size_t next = 0, inserted = 0;
        for (size_t k = 0; k < Done.size(); ++k)
            List[k] = next < Read.size() && Done[k] == Read[next].get()
                          ? std::move(Read[next++])
                          : std::move(New[inserted++]);
        Read = std::move(List);
    }

private:
    std::vector<TPositionPtr>& Read;
    size_t Next = 0;
    const TIBDposition* Inserted = nullptr;
    /// The inserted positions, in list order.
    std::vector<TPositionPtr> New;
    /// The positions before the cursor, read and inserted ones.
    std::vector<const TIBDposition*> Done;
    std::vector<TPositionPtr> List;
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

    // The loci's indices are set once everything that may fail has been done.
    TPositionCursor cursor(group.IBDPos);
    std::vector<int32_t> indices(loci.size());
    size_t w = 0;
    if (firstPosition > loci.front()->Position) {
        // Loci before the first position share a copy of it at the first locus.
        cursor.Insert(CopyAt(*cursor.Current(), loci.front()->Position));
        for (; w < loci.size() && loci[w]->Position < firstPosition; ++w)
            indices[w] = 0;
        cursor.Advance();
    }
    for (; w < loci.size(); ++w) {
        const float b = loci[w]->Position;
        while (cursor.Current() && cursor.Current()->Position < b)
            cursor.Advance();
        const TIBDposition* next = cursor.Current();
        if (!next) {
            // Loci after the last position share a copy of it at the last locus.
            const int index = cursor.Index();
            cursor.Append(CopyAt(cursor.Previous(), lastLocus));
            for (; w < loci.size(); ++w)
                indices[w] = index;
            break;
        }
        if (next->Position == b) {
            indices[w] = cursor.Index();
            continue;
        }
        // Here the previous position lies below the locus and the next one above it.
        const double below = double(b) - cursor.Previous().Position;
        const double above = double(next->Position) - b;
        // The nearer one within the tolerance; at equal distances the lower one.
        const bool upperNearer = below > above;
        if (upperNearer ? above < tol : below < tol) {
            indices[w] = upperNearer ? cursor.Index() : cursor.Index() - 1;
            continue;
        }
        indices[w] = cursor.Index();
        cursor.Insert(Interpolate(cursor.Previous(), *next, b));
    }
    cursor.End();
    cursor.Commit();
    for (size_t k = 0; k < loci.size(); ++k)
        loci[k]->IBDIndex = indices[k];
}

void AttachLociOfEveryGroup(TWorkerPool& pool) {
    std::vector<std::exception_ptr> errors(LinkGrp.size());
    // The first group that failed so far: the groups after it need not be attached.
    std::atomic<int> firstFailed = LinkGrpCount();
    try {
        for (int g = 0; g < LinkGrpCount(); ++g)
            pool.Run([g, &errors, &firstFailed] {
                if (g > firstFailed.load()) return;
                try {
                    AttachLociToIBDPositions(g);
                } catch (...) {
                    errors[size_t(g)] = std::current_exception();
                    int failed = firstFailed.load();
                    while (g < failed && !firstFailed.compare_exchange_weak(failed, g)) {
                    }
                }
            });
    } catch (...) {
        // The groups handed in use what is here: they end first.
        pool.Wait();
        throw;
    }
    pool.Wait();
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}
