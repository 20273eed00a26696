#pragma once

#include "data/MarkerArray.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class TCrossing;

/// Empty common base of individuals and crossings.
class TPedObject {};

/// Crossing types, the value of TCrossing::Type.
enum TCrossType : int32_t {
    ctCross = 0,
    ctSelfing = 1,
    ctDH = 2,
    ctMutation = 3,
    ctVegProp = 4,
};
constexpr int CrossTypeCount = 5;

/// Trait column types, the value of TIndivDatum::Type.
enum TTraitType : uint8_t {
    ttLetter = 0,
    ttInteger = 1,
    ttReal = 2,
    ttLabel = 3,
};

/// Missing values of the trait tables.
constexpr char MissingLetter = 0;
constexpr int32_t MissingInt = int32_t(0x80000001); // -2147483647, also for labels
constexpr double MissingReal = -std::numeric_limits<double>::infinity();

/// Special allele codes of TLocus::Alleles; every other code indexes AlleleNames.
constexpr uint8_t UnknownAllele = 255;
constexpr uint8_t NullHomozAllele = 254;
constexpr uint8_t ConfirmedNullAllele = 253;

/// Most allele names a locus can hold.
constexpr int MaxAlleleNames = 128;

/// IBD probability bytes: 240 stands for probability 1.
constexpr int IBDProbScale = 240;

/// Most bytes that the marker arrays of all loci and IBD positions in existence may take
/// together: half of the machine's physical memory (1 TiB when that cannot be found out).
/// A data file whose marker data need more cannot be held beside everything else; it is
/// refused before the array that would pass the limit is allocated.
uint64_t MarkerMemoryLimit();
/// Replaces the limit; 0 restores the default. Tests and fuzz targets use a small one.
void SetMarkerMemoryLimit(uint64_t bytes);
/// The bytes that the marker arrays in existence take.
uint64_t MarkerMemoryInUse();

/// The bytes of one marker array, booked against MarkerMemoryLimit for as long as the
/// object exists. The first member of the classes that own marker arrays, so that the
/// booking comes before the allocation.
class TMarkerBytes {
public:
    /// Books `bytes`. Raises Exception "Marker data too large: ..." when the marker arrays
    /// would then take more than MarkerMemoryLimit.
    explicit TMarkerBytes(uint64_t bytes);
    ~TMarkerBytes();
    TMarkerBytes(const TMarkerBytes&) = delete;
    TMarkerBytes& operator=(const TMarkerBytes&) = delete;

    size_t Size() const { return size_t(Bytes); }

private:
    uint64_t Bytes;
};

/// One individual of the data set, an element of Indiv.
class TIndiv : public TPedObject {
public:
    explicit TIndiv(TCrossing* crossing = nullptr) : Crossing(crossing) {}

    /// Number of crossings in which the individual is a parent.
    int CrossingCount() const { return int(Crossings.size()); }
    /// Appends a crossing in which the individual is a parent.
    void AddCrossing(TCrossing* crossing) { Crossings.push_back(crossing); }

    /// Unique, case-sensitive; empty while the slot is not filled. Set it through
    /// NameIndiv (DataStore.h) so that FindIndiv knows it.
    std::string Name;
    /// Integer value of the name, meaningful while NamesNumeric is true.
    int32_t NumName = 0;
    /// The crossing that produced the individual; null for a founder. Not owned.
    TCrossing* Crossing = nullptr;
    /// Crossings in which it is a parent, in creation order. Not owned.
    std::vector<TCrossing*> Crossings;
};

/// One family: the event that produced one or more children from one or two parents.
/// Crossings form one list in creation order (FirstCrossing .. LastCrossing), owned by the
/// data store; create them with NewCrossing.
class TCrossing : public TPedObject {
public:
    TCrossing(int32_t parent1, int32_t parent2, int32_t type)
        : Type(type), Parent1(parent1), Parent2(parent2) {}
    TCrossing(const TCrossing&) = delete;
    TCrossing& operator=(const TCrossing&) = delete;

    int ChildCount() const { return int(Children.size()); }
    void AddChild(int32_t index) { Children.push_back(index); }

    TCrossing* Prev = nullptr;
    TCrossing* Next = nullptr;
    int32_t Serial = 0;
    int32_t Type = ctCross;
    /// Global indices of the parents, -1 unknown; Parent2 == Parent1 for types 1 to 4.
    int32_t Parent1 = -1;
    int32_t Parent2 = -1;
    /// Global indices of the children in the order they were added.
    std::vector<int32_t> Children;
    /// Work mark of the populations layer.
    bool Visited = false;
};

/// One trait column of the pedigree table, an element of IndivDatum.
class TIndivDatum {
public:
    int CategoryCount() const {
        return Type == ttLetter  ? int(LetterCategories.size())
               : Type == ttLabel ? int(Categories.size())
                                 : 0;
    }

    std::string Name;
    uint8_t Type = ttLetter;
    /// Index of the column's value array in the table of its type.
    int32_t TableIndex = -1;
    /// Display width of the values in characters.
    int32_t Width = 0;
    /// Pixel width of the column in the individuals list.
    int32_t ListWidth = 0;
    /// Letter columns: the distinct letters, ascending by their code as a signed byte.
    std::vector<char> LetterCategories;
    /// Label columns: the distinct labels, ascending byte-wise.
    std::vector<std::string> Categories;
    /// Integer and real columns: first individual with the smallest and the largest value.
    int32_t MinIndiv = -1;
    int32_t MaxIndiv = -1;
    /// Real columns: most digits after the decimal separator among the values.
    int32_t Decimals = 0;
};

/// One marker locus, owned by its linkage group. The byte arrays are sized by the
/// IndivCount and Ploidy of the moment the locus is created.
class TLocus {
public:
    TLocus(int32_t indexInGroup, int32_t groupIndex, std::string name, float position);

    int nAlleleNames() const { return int(AlleleNames.size()); }

    size_t Offset(int i, int h) const { return size_t(i) * size_t(RowLength) + size_t(h); }
    uint8_t GetAllele(int i, int h) const { return Alleles[Offset(i, h)]; }
    void SetAllele(int i, int h, uint8_t code) { Alleles[Offset(i, h)] = code; }
    uint8_t GetColorCode(int i, int h) const { return ColorCodes[Offset(i, h)]; }
    void SetColorCode(int i, int h, uint8_t code) { ColorCodes[Offset(i, h)] = code; }
    /// The Ploidy bytes of individual i.
    uint8_t* AlleleRow(int i) { return Alleles.data() + Offset(i, 0); }
    uint8_t* ColorRow(int i) { return ColorCodes.data() + Offset(i, 0); }

    /// The allele and colour-code bytes, booked before they are allocated.
    TMarkerBytes Booking;
    /// Allele code of (individual, homolog): 255 unknown, 254 null homozygote, 253 confirmed
    /// null, else an index into AlleleNames. All 255 at construction.
    TMarkerArray Alleles;
    /// Colour code (0..254) of the same allele; all 0 at construction.
    TMarkerArray ColorCodes;
    int32_t IndexInGroup;
    int32_t GroupIndex;
    /// Index within the group of the attached IBD position; -1 when none.
    int32_t IBDIndex = -1;
    std::string Name;
    /// Map position in cM.
    float Position;
    std::vector<std::string> AlleleNames;
    /// Allele of each founder allele at this locus (an AlleleNames index or a negative
    /// code); empty when the data file has no FOUNDERALLELES lines.
    std::vector<int8_t> FounderAlleles;
    /// Ploidy when the locus was created (the row length).
    int32_t RowLength;
};

/// One map position of a linkage group with IBD probabilities, owned by its group.
class TIBDposition {
public:
    TIBDposition(int32_t groupIndex, float position);
    /// A position at `position` that starts with a copy of the bytes of `source`.
    TIBDposition(int32_t groupIndex, float position, const TIBDposition& source);

    size_t Offset(int i, int h, int a) const {
        return (size_t(i) * size_t(PloidyAtCreation) + size_t(h)) * size_t(AllelesAtCreation) +
               size_t(a);
    }
    uint8_t GetProb(int i, int h, int a) const { return Prob[Offset(i, h, a)]; }
    void SetProb(int i, int h, int a, uint8_t value) { Prob[Offset(i, h, a)] = value; }
    /// The Ploidy x NALLELES bytes of individual i.
    uint8_t* ProbRow(int i) { return Prob.data() + Offset(i, 0, 0); }

    /// The probability bytes, booked before they are allocated.
    TMarkerBytes Booking;
    /// Probability (0..240 for 0..1) that homolog h of individual i carries founder
    /// allele a; all 0 at construction.
    TMarkerArray Prob;
    int32_t GroupIndex;
    float Position;
    /// Ploidy and NALLELES when the position was created.
    int32_t PloidyAtCreation;
    int32_t AllelesAtCreation;
};

/// One linkage group, an element of LinkGrp.
class TLinkGrp {
public:
    TLinkGrp(int32_t index, std::string name, int32_t firstLocus, int32_t firstIBDPos)
        : Index(index), Name(std::move(name)), FirstLocus(firstLocus), FirstIBDPos(firstIBDPos) {}

    int nLoci() const { return int(Loci.size()); }
    int nIBDPos() const { return int(IBDPos.size()); }

    int32_t Index;
    std::string Name;
    /// Global index of the group's first locus.
    int32_t FirstLocus;
    int32_t FirstIBDPos;
    /// Loci in map order.
    std::vector<std::unique_ptr<TLocus>> Loci;
    /// IBD positions in ascending position.
    std::vector<std::unique_ptr<TIBDposition>> IBDPos;
};

/// The byte count a x b x c of a marker array, computed in 64 bits. Raises Exception
/// "Marker data too large: ..." when a count is negative or the size is beyond what can
/// be held, so nothing is allocated wrongly.
size_t MarkerArraySize(int64_t a, int64_t b, int64_t c = 1);
