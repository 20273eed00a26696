/*
 * Checks the byte size of each marker array and books it against a shared limit before the array
 * is allocated. MarkerArraySize turns counts into a byte size without overflow. The TMarkerBytes
 * member of TLocus and TIBDposition adds that size to an atomic total when it is built and takes
 * it off when it is destroyed. The total therefore covers only the marker arrays that exist at the
 * moment.
 */
#include "data/DataModel.h"

#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Memory.h"
#include "platform/NumberText.h"

#include <atomic>

namespace {
// Marker arrays beyond this many bytes are refused rather than attempted.
constexpr uint64_t MaxMarkerArrayBytes = uint64_t(1) << 40;

uint64_t MarkerLimit = 0; // 0: half of the physical memory
// Booked from the worker threads of a read, too.
std::atomic<uint64_t> MarkerBytesInUse = 0;
} // namespace

uint64_t MarkerMemoryLimit() {
    // A limit set through SetMarkerMemoryLimit wins. Otherwise 16 GiB of physical memory gives 8
    // GiB, and an unknown amount (0) gives the 1 TiB cap.
    if (MarkerLimit > 0) return MarkerLimit;
    const uint64_t physical = PhysicalMemoryBytes();
    return physical > 0 ? physical / 2 : MaxMarkerArrayBytes;
}

void SetMarkerMemoryLimit(uint64_t bytes) {
    MarkerLimit = bytes;
}

uint64_t MarkerMemoryInUse() {
    return MarkerBytesInUse;
}

TMarkerBytes::TMarkerBytes(uint64_t bytes) : Bytes(bytes) {
    const uint64_t limit = MarkerMemoryLimit();
    uint64_t inUse = MarkerBytesInUse.load();
    // A failed exchange reloads inUse and repeats the test, so concurrent bookings from worker
    // threads cannot pass the limit together. Testing limit - bytes keeps inUse + bytes from
    // overflowing.
    do {
        if (bytes > limit || inUse > limit - bytes)
            throw Exception("Marker data too large: the loci and IBD positions need more than " +
                            IntToStr(int64_t(limit)) + " bytes, more than this computer can hold");
    } while (!MarkerBytesInUse.compare_exchange_weak(inUse, inUse + bytes));
}

TMarkerBytes::~TMarkerBytes() {
    MarkerBytesInUse -= Bytes;
}

size_t MarkerArraySize(int64_t a, int64_t b, int64_t c) {
    auto tooLarge = [&] {
        return Exception("Marker data too large: " + IntToStr(a) + " x " + IntToStr(b) + " x " +
                         IntToStr(c) + " bytes cannot be held");
    };
    if (a < 0 || b < 0 || c < 0) throw tooLarge();
    // Each factor is checked against the limit divided by the others, so nothing overflows.
    uint64_t size = uint64_t(a);
    for (int64_t f : {b, c}) {
        // Example: a = 2^30 and b = 2^11 give 2^41, beyond the 2^40 cap, so it is refused.
        if (f != 0 && size > MaxMarkerArrayBytes / uint64_t(f)) throw tooLarge();
        size *= uint64_t(f);
    }
    if (size > MaxMarkerArrayBytes) throw tooLarge();
    return size_t(size);
}

TLocus::TLocus(int32_t indexInGroup, int32_t groupIndex, std::string name, float position)
    : Booking(2 * uint64_t(MarkerArraySize(IndivCount(), Ploidy))),
      Alleles(Booking.Size() / 2, UnknownAllele), ColorCodes(Alleles.size(), 0),
      IndexInGroup(indexInGroup), GroupIndex(groupIndex), Name(std::move(name)), Position(position),
      RowLength(Ploidy) {}

TIBDposition::TIBDposition(int32_t groupIndex, float position)
    : Booking(MarkerArraySize(IndivCount(), Ploidy, NALLELES)), Prob(Booking.Size(), 0),
      GroupIndex(groupIndex), Position(position), PloidyAtCreation(Ploidy),
      AllelesAtCreation(NALLELES) {}

// Keeps the source's creation-time Ploidy and NALLELES, so Offset fits the copied bytes even if
// those globals have changed since.
TIBDposition::TIBDposition(int32_t groupIndex, float position, const TIBDposition& source)
    : Booking(source.Prob.size()), Prob(source.Prob), GroupIndex(groupIndex), Position(position),
      PloidyAtCreation(source.PloidyAtCreation), AllelesAtCreation(source.AllelesAtCreation) {}
