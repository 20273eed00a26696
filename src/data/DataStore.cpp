/*
 * Holds the one loaded pedigree data set as globals, together with the name and crossing indexes
 * that make look-ups constant-time. Individuals are found by name through IndivNames, which
 * NameIndiv or SetIndivNameIndex fill. Crossings live in TCrossingStore, are linked in creation
 * order through Prev and Next by AppendCrossing, and those with two known parents are indexed by
 * parents and type in CrossingsByParents. ClearStore resets all of it and the window. ClearData
 * defers that while a TDataStoreLock exists, and the lock holder then calls ClearNow.
 */
#include "data/DataStore.h"

#include "data/HashIndex.h"
#include "platform/Exception.h"
#include "platform/Host.h"
#include "platform/Text.h"

#include <algorithm>
#include <bit>
#include <memory>

THugeVector<TIndiv> Indiv;
int32_t Ploidy = 2;
int32_t NALLELES = 0;
uint8_t ColorCodeCount = 0;
TCrossing* FirstCrossing = nullptr;
TCrossing* LastCrossing = nullptr;
int32_t CrossingCounter = 0;
TSymbolList UnknownSymbols;
std::string NullHomozSymbol = "$";
std::string ConfirmedNullSymbol = "null";
const std::string CrossTypeIndicators[CrossTypeCount] = {"*CROSS", "*SELF", "*DH", "*MUT", "*VP"};
const std::string CrossTypeNames[CrossTypeCount] = {"Cross", "Selfing", "DHproduction", "Mutation",
                                                    "Cloning"};
int32_t MotherColumn = 2;
std::string PopulationName;
std::vector<std::unique_ptr<TLinkGrp>> LinkGrp;
int32_t LocusCount = 0;
int32_t IBDPositionCount = 0;
std::vector<TIndivDatum> IndivDatum;
std::vector<std::vector<char>> LetterTraits;
std::vector<std::vector<int32_t>> IntTraits;
std::vector<std::vector<double>> RealTraits;
std::vector<std::vector<int32_t>> LabelTraits;
std::vector<int32_t> FounderAlleleIndiv;
std::vector<int32_t> FounderAlleleHomolog;
std::vector<int32_t> FounderAlleleOrder;
std::unique_ptr<TMarkerBytes> FounderAlleleTablesBooking;
std::vector<TLocus*> SortedLoci;
bool NamesNumeric = false;
bool HasFounderAlleles = false;
int32_t NameWidth = 0;
std::string DataDir;
std::string DataName;
std::string DataExt;

std::string TempDir;
std::string ProgramDir;
std::string ProjectDir;
std::string ProjectName;
bool ProjectSaved = true;

const std::string NewLine = "\r\n";
const std::string QuoteChar = "\"";
const std::string TabChar = "\t";
const std::string DefaultUnknown = "-";

const std::string& MissingValueText() {
    return UnknownSymbols.empty() ? DefaultUnknown : UnknownSymbols.front();
}
const std::string DefaultNullHomoz = "$";
const std::string DefaultConfirmedNull = "null";
const std::string ProjectExt = ".abx";

TClearDataHooks ClearDataHooks;

namespace {

// Owner of the crossings, in creation order, in chunks that never move, so that the
// crossings keep their addresses and crossing k is found in one step. The chunks grow from
// FirstChunk to LastChunk crossings, so that a small pedigree takes little memory and a
// large one is on huge pages.
class TCrossingStore {
public:
    TCrossingStore() = default;
    TCrossingStore(const TCrossingStore&) = delete;
    TCrossingStore& operator=(const TCrossingStore&) = delete;
    ~TCrossingStore() { Clear(); }

    // Chunks fill strictly in order, so Place(Count) lies either in an existing chunk or in the
    // one just past the end, which is allocated here. The memory is raw, so the crossing is built
    // in place with construct_at.
    TCrossing& Add(int32_t parent1, int32_t parent2, int32_t type) {
        const auto [chunk, at] = Place(Count);
        if (chunk == Chunks.size()) {
            Chunks.push_back(nullptr);
            Chunks.back() = static_cast<TCrossing*>(AllocateHugePageArray(ChunkBytes(chunk)));
        }
        TCrossing* c = std::construct_at(Chunks[chunk] + at, parent1, parent2, type);
        ++Count;
        return *c;
    }
    /// The k-th crossing added.
    TCrossing& operator[](size_t k) {
        const auto [chunk, at] = Place(k);
        return Chunks[chunk][at];
    }
    size_t Size() const { return Count; }
    void Clear() {
        // Each constructed crossing is destroyed before its chunk is freed. ChunkBytes gives the
        // same size that was allocated for that chunk.
        for (size_t k = 0; k < Count; ++k)
            std::destroy_at(&(*this)[k]);
        for (size_t chunk = 0; chunk < Chunks.size(); ++chunk)
            FreeHugePageArray(Chunks[chunk], ChunkBytes(chunk));
        Chunks.clear();
        Count = 0;
    }

private:
    static constexpr size_t FirstChunk = 256;
    static constexpr int Doublings = 7;
    static constexpr size_t LastChunk = FirstChunk << Doublings; // 2 MB of crossings
    // Crossings held by the growing chunks 0 .. Doublings-1 together: 256 * 127 = 32512.
    static constexpr size_t Growing = FirstChunk * ((size_t(1) << Doublings) - 1);

    static size_t ChunkBytes(size_t chunk) {
        return sizeof(TCrossing) * (chunk < Doublings ? FirstChunk << chunk : LastChunk);
    }
    // The chunk of crossing k and its place in the chunk.
    static std::pair<size_t, size_t> Place(size_t k) {
        // From chunk Doublings on, every chunk holds LastChunk crossings, so the place is a plain
        // division of what lies past the growing chunks.
        if (k >= Growing) return {Doublings + (k - Growing) / LastChunk, (k - Growing) % LastChunk};
        // Chunk c starts at 256 * (2^c - 1). For k = 300: 300 / 256 + 1 = 2, bit_width(2) = 2, so
        // chunk 1, and the offset is 300 - 256 = 44.
        const size_t chunk = size_t(std::bit_width(k / FirstChunk + 1)) - 1;
        return {chunk, k - FirstChunk * ((size_t(1) << chunk) - 1)};
    }

    std::vector<TCrossing*> Chunks;
    size_t Count = 0;
};
TCrossingStore CrossingStore;

// Name -> lowest global index, kept by NameIndiv; answers FindIndiv in constant time.
THashIndex IndivNames;

uint64_t CrossingHash(int32_t parent1, int32_t parent2, int32_t type) {
    // Parent1 goes in the high 32 bits and parent2 in the low ones; negative parents pass through
    // uint32_t. The type is XORed into the top three bits.
    uint64_t h = (uint64_t(uint32_t(parent1)) << 32 | uint32_t(parent2)) ^ (uint64_t(type) << 61);
    // The final mix of splitmix64: every bit of the key reaches the high half.
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

// (parents, type) -> place in CrossingStore of the first crossing created with them, for the
// crossings of two known parents; answers FindCrossing.
THashIndex CrossingsByParents;

bool HasParents(const TCrossing& c, int32_t parent1, int32_t parent2, int32_t type) {
    return c.Parent1 == parent1 && c.Parent2 == parent2 && c.Type == type;
}

} // namespace

// The index keeps the lowest index per name. The predicate compares the name stored in Indiv and
// rejects indexes outside Indiv.
void NameIndiv(int index, const std::string& name) {
    Indiv[size_t(index)].Name = name;
    const uint64_t hash = THashIndex::Hash(name);
    auto holds = [&](int32_t k) {
        return size_t(k) < Indiv.size() && Indiv[size_t(k)].Name == name;
    };
    const int32_t held = IndivNames.Insert(hash, index, holds);
    // A later individual already holds the name, so this lower index takes its place. Naming 7 and
    // then 3 "A" leaves 3 as the answer for "A".
    if (held > index) IndivNames.Replace(hash, index, holds);
}

void SetIndivNameIndex(THashIndex index) {
    IndivNames = std::move(index);
}

int FindIndiv(std::string_view name) {
    // The unknown symbol wins even when an individual carries that name.
    if (!UnknownSymbols.empty() && UpperEquals(name, UnknownSymbols[0])) return -1;
    return IndivIndexByName(name);
}

int IndivIndexByName(std::string_view name) {
    return IndivNames.Find(THashIndex::Hash(name), [&](int32_t k) {
        return size_t(k) < Indiv.size() && Indiv[size_t(k)].Name == name;
    });
}

namespace {

// A new crossing at the end of the list, not yet in the index.
TCrossing& AppendCrossing(int32_t parent1, int32_t parent2, int32_t type) {
    TCrossing& c = CrossingStore.Add(parent1, parent2, type);
    c.Serial = CrossingCounter++;
    c.Prev = LastCrossing;
    if (LastCrossing) LastCrossing->Next = &c;
    LastCrossing = &c;
    if (!FirstCrossing) FirstCrossing = &c;
    return c;
}

} // namespace

TCrossing* NewCrossing(int32_t parent1, int32_t parent2, int32_t type) {
    TCrossing& c = AppendCrossing(parent1, parent2, type);
    // Only crossings with both parents known enter the index. The index keeps the place of the
    // first crossing per key, so a repeated NewCrossing leaves FindCrossing's answer unchanged.
    if (parent1 >= 0 && parent2 >= 0)
        CrossingsByParents.Insert(CrossingHash(parent1, parent2, type),
                                  int32_t(CrossingStore.Size() - 1), [&](int32_t k) {
                                      return HasParents(CrossingStore[size_t(k)], parent1, parent2,
                                                        type);
                                  });
    return &c;
}

TCrossing* SharedCrossing(int32_t parent1, int32_t parent2, int32_t type, bool& made) {
    // The entry is inserted with Size(), the place the crossing will take, before it exists. When
    // no match is held, AppendCrossing then fills exactly that place, so the index and the store
    // agree.
    const int32_t held = CrossingsByParents.Insert(
        CrossingHash(parent1, parent2, type), int32_t(CrossingStore.Size()),
        [&](int32_t k) { return HasParents(CrossingStore[size_t(k)], parent1, parent2, type); });
    made = held < 0;
    return made ? &AppendCrossing(parent1, parent2, type) : &CrossingStore[size_t(held)];
}

void ReserveCrossings(size_t count) {
    // The room is counted on top of the entries already held.
    CrossingsByParents.Reserve(CrossingsByParents.Size() + count);
}

void PrefetchFindCrossing(int32_t parent1, int32_t parent2, int32_t type) {
    if (parent1 >= 0 && parent2 >= 0)
        CrossingsByParents.Prefetch(CrossingHash(parent1, parent2, type));
}

TCrossing* FindCrossing(int32_t parent1, int32_t parent2, int32_t type) {
    if (parent1 < 0 || parent2 < 0) {
        // Such crossings are never shared, so they are not indexed; nobody looks them up
        // but to find out that they are not to be shared.
        for (TCrossing* c = FirstCrossing; c; c = c->Next)
            if (HasParents(*c, parent1, parent2, type)) return c;
        return nullptr;
    }
    const int32_t k = CrossingsByParents.Find(CrossingHash(parent1, parent2, type), [&](int32_t k) {
        return HasParents(CrossingStore[size_t(k)], parent1, parent2, type);
    });
    return k < 0 ? nullptr : &CrossingStore[size_t(k)];
}

TLocus* LocusByIndex(int k) {
    if (k < 0 || k >= LocusCount || LinkGrp.empty()) return nullptr;
    // The last group whose FirstLocus <= k holds the locus; a group without loci shares its
    // FirstLocus with the next one and is passed over.
    auto stop = std::upper_bound(LinkGrp.begin() + 1, LinkGrp.end(), k,
                                 [](int key, const auto& grp) { return key < grp->FirstLocus; });
    TLinkGrp& grp = **(stop - 1);
    int inGroup = k - grp.FirstLocus;
    // This also gives null when the chosen group holds fewer loci than k implies.
    if (inGroup < 0 || inGroup >= grp.nLoci()) return nullptr;
    return grp.Loci[size_t(inGroup)].get();
}

TLocus* LocusByName(std::string_view name) {
    for (auto& grp : LinkGrp)
        for (auto& locus : grp->Loci)
            if (locus->Name == name) return locus.get();
    return nullptr;
}

int LocusIndex(const TLocus& locus) {
    // The result is right only while the locus's GroupIndex and IndexInGroup match its place in
    // LinkGrp.
    return LinkGrp[size_t(locus.GroupIndex)]->FirstLocus + locus.IndexInGroup;
}

int AddLinkGrp(const std::string& name) {
    int index = LinkGrpCount();
    // The new group takes the current LocusCount as its first locus, so LocusCount must already
    // count the loci of every earlier group.
    LinkGrp.push_back(std::make_unique<TLinkGrp>(index, name, LocusCount, IBDPositionCount));
    return index;
}

namespace {

bool StoreLocked = false;
bool ClearRequestedWhileLocked = false;

void ClearStore() {
    // Without a window host only the data are reset; every window step is skipped.
    THost* host = WindowHost();
    if (host) host->CloseLegendWindow();
    ProjectSaved = true;
    if (host) {
        host->HideListAndChart();
        host->ClearViewTabs();
    }
    if (host) host->ClearPopulationTree();
    // The populations point into the data store, so they go first, in every run mode.
    if (ClearDataHooks.ClearPopulations) ClearDataHooks.ClearPopulations();

    FirstCrossing = nullptr;
    LastCrossing = nullptr;
    CrossingCounter = 0;
    // The index holds places in CrossingStore, so it is emptied together with the store.
    CrossingsByParents.Clear();
    CrossingStore.Clear();

    Indiv.clear();
    // shrink_to_fit gives the individuals' memory back instead of keeping its capacity.
    Indiv.shrink_to_fit();
    IndivNames.Clear();

    LinkGrp.clear();

    LetterTraits.clear();
    IntTraits.clear();
    RealTraits.clear();
    LabelTraits.clear();
    IndivDatum.clear();

    FounderAlleleIndiv.clear();
    FounderAlleleHomolog.clear();
    FounderAlleleOrder.clear();
    // Dropping the booking releases the founder-allele bytes counted against the marker memory
    // limit.
    FounderAlleleTablesBooking.reset();

    LocusCount = 0;
    IBDPositionCount = 0;
    ColorCodeCount = 0;
    NALLELES = 0;

    DataName.clear();
    DataExt.clear();
    ProjectName.clear();

    if (host) host->SetMainCaption("Arbolux");
    UnknownSymbols.clear();
    if (ClearDataHooks.ClearCopiedViewOptions) ClearDataHooks.ClearCopiedViewOptions();
    SortedLoci.clear();
    if (host) host->ClearViewTabs();
}

} // namespace

void ClearData() {
    // A read is running, so nothing is freed. The reader sees the flag through ClearDataRequested.
    if (StoreLocked) {
        ClearRequestedWhileLocked = true;
        return;
    }
    ClearStore();
}

TDataStoreLock::TDataStoreLock() {
    // Only one lock can exist at a time, so a second one raises an exception.
    if (StoreLocked) throw Exception("TDataStoreLock::TDataStoreLock : store already locked");
    StoreLocked = true;
    // A request left over from an earlier read must not abort this one.
    ClearRequestedWhileLocked = false;
}

TDataStoreLock::~TDataStoreLock() {
    // The request flag stays set after the lock ends, until the next lock is taken.
    StoreLocked = false;
}

void TDataStoreLock::ClearNow() {
    // This skips the lock check, so the holder can clear while still locked.
    ClearStore();
}

bool DataStoreLocked() {
    return StoreLocked;
}

bool ClearDataRequested() {
    return ClearRequestedWhileLocked;
}
