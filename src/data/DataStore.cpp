#include "data/DataStore.h"

#include "platform/Exception.h"
#include "platform/Host.h"
#include "platform/Text.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

std::vector<TIndiv> Indiv;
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

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Owner of the crossings; a deque keeps their addresses stable while it grows.
std::deque<TCrossing> CrossingStore;

// Name -> lowest global index, kept by NameIndiv; answers FindIndiv in constant time.
std::unordered_map<std::string, int, TextHash, std::equal_to<>> IndivByName;

struct CrossingKey {
    int32_t Parent1, Parent2, Type;
    bool operator==(const CrossingKey&) const = default;
};
struct CrossingKeyHash {
    size_t operator()(const CrossingKey& k) const {
        uint64_t h = uint64_t(uint32_t(k.Parent1)) * 0x9E3779B97F4A7C15ull;
        h ^= uint64_t(uint32_t(k.Parent2)) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        h ^= uint64_t(uint32_t(k.Type)) + (h << 6) + (h >> 2);
        return size_t(h);
    }
};
// (parents, type) -> first crossing created with them; answers FindCrossing.
std::unordered_map<CrossingKey, TCrossing*, CrossingKeyHash> CrossingByParents;

} // namespace

void NameIndiv(int index, const std::string& name) {
    Indiv[size_t(index)].Name = name;
    auto [it, inserted] = IndivByName.emplace(name, index);
    if (!inserted && index < it->second) it->second = index;
}

int FindIndiv(std::string_view name) {
    if (!UnknownSymbols.empty() && UpperEquals(name, UnknownSymbols[0])) return -1;
    return IndivIndexByName(name);
}

int IndivIndexByName(std::string_view name) {
    auto it = IndivByName.find(name);
    return it == IndivByName.end() ? -1 : it->second;
}

TCrossing* NewCrossing(int32_t parent1, int32_t parent2, int32_t type) {
    TCrossing& c = CrossingStore.emplace_back(parent1, parent2, type);
    c.Serial = CrossingCounter++;
    c.Prev = LastCrossing;
    if (LastCrossing) LastCrossing->Next = &c;
    LastCrossing = &c;
    if (!FirstCrossing) FirstCrossing = &c;
    CrossingByParents.emplace(CrossingKey{parent1, parent2, type}, &c);
    return &c;
}

TCrossing* FindCrossing(int32_t parent1, int32_t parent2, int32_t type) {
    auto it = CrossingByParents.find(CrossingKey{parent1, parent2, type});
    return it == CrossingByParents.end() ? nullptr : it->second;
}

TLocus* LocusByIndex(int k) {
    if (k < 0 || k >= LocusCount || LinkGrp.empty()) return nullptr;
    // The last group whose FirstLocus <= k holds the locus; a group without loci shares its
    // FirstLocus with the next one and is passed over.
    auto stop = std::upper_bound(LinkGrp.begin() + 1, LinkGrp.end(), k,
                                 [](int key, const auto& grp) { return key < grp->FirstLocus; });
    TLinkGrp& grp = **(stop - 1);
    int inGroup = k - grp.FirstLocus;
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
    return LinkGrp[size_t(locus.GroupIndex)]->FirstLocus + locus.IndexInGroup;
}

int AddLinkGrp(const std::string& name) {
    int index = LinkGrpCount();
    LinkGrp.push_back(std::make_unique<TLinkGrp>(index, name, LocusCount, IBDPositionCount));
    return index;
}

namespace {

bool StoreLocked = false;
bool ClearRequestedWhileLocked = false;

void ClearStore() {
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
    CrossingByParents.clear();
    CrossingStore.clear();

    Indiv.clear();
    Indiv.shrink_to_fit();
    IndivByName.clear();

    LinkGrp.clear();

    LetterTraits.clear();
    IntTraits.clear();
    RealTraits.clear();
    LabelTraits.clear();
    IndivDatum.clear();

    FounderAlleleIndiv.clear();
    FounderAlleleHomolog.clear();
    FounderAlleleOrder.clear();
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
    if (StoreLocked) {
        ClearRequestedWhileLocked = true;
        return;
    }
    ClearStore();
}

TDataStoreLock::TDataStoreLock() {
    if (StoreLocked) throw Exception("TDataStoreLock::TDataStoreLock : store already locked");
    StoreLocked = true;
    ClearRequestedWhileLocked = false;
}

TDataStoreLock::~TDataStoreLock() {
    StoreLocked = false;
}

void TDataStoreLock::ClearNow() {
    ClearStore();
}

bool DataStoreLocked() {
    return StoreLocked;
}

bool ClearDataRequested() {
    return ClearRequestedWhileLocked;
}
