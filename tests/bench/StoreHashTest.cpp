// The data store after reading generated data files and the demo file, as one hash per part
// of the store, against the hashes that an earlier, slower reader gave for the same files:
// however the reader is made faster, every array of the store must come out the same, from
// the text and from the marker cache.

#include "SyntheticDataFile.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Files.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// FNV-1a over the bytes of the store's values; every sequence is preceded by its length,
// so that moving a value from one array into the next changes the hash.
class THash {
public:
    // Folds each byte in turn: XOR it into the running value, then multiply by the prime, with the
    // 64-bit product wrapping. Zero bytes leave the value unchanged. Because it reads raw object
    // bytes, the hash of a number depends on the host's byte order and on the size of its type.
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t k = 0; k < n; ++k)
            Value = (Value ^ p[k]) * 0x100000001B3ull;
    }
    // Arithmetic values hash as their sizeof bytes, so the type is part of the hash: an int32_t
    // and an int64_t holding the same number give different results.
    template <typename T>
    void Add(T value) {
        // Pointers and class types are not arithmetic, so they cannot reach Bytes through this
        // overload and must go through one of the overloads below.
        static_assert(std::is_arithmetic_v<T>);
        Bytes(&value, sizeof value);
    }
    // The length comes before the characters, so "ab" then "c" and "a" then "bc" hash differently
    // even though their characters are the same.
    void Add(const std::string& text) {
        Add(uint64_t(text.size()));
        Bytes(text.data(), text.size());
    }
    // A count prefix, then either the whole contiguous buffer in one pass or each element through
    // its own Add. For arithmetic elements the one pass folds the same bytes in the same order as
    // adding them one by one. Vectors of strings nest each string's own length prefix.
    template <typename T>
    void Add(const std::vector<T>& values) {
        Add(uint64_t(values.size()));
        if constexpr (std::is_arithmetic_v<T>)
            Bytes(values.data(), values.size() * sizeof(T));
        else
            for (const T& v : values)
                Add(v);
    }
    /// Marker bytes hash as the byte vectors they once were.
    void Add(const TMarkerArray& bytes) { Add(std::vector<uint8_t>(bytes)); }
    // Sixteen zero-padded lowercase hex digits plus the terminating null make 17 chars. For
    // example, a value of 0x1F prints as "000000000000001f", which is the fixed-width form of the
    // expected strings in the test table.
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016" PRIx64, Value);
        return text;
    }

private:
    // Starts at the FNV-1a 64-bit offset basis, so a THash that is given nothing returns that
    // basis from Hex.
    uint64_t Value = 0xCBF29CE484222325ull;
};

// The hashes of the parts of the store, in the order of the fields of TStoreHashes.
struct TStoreHashes {
    // There is one hash per block of HashStore, so a failing comparison shows which part of the
    // store differs.
    std::string Settings, Pedigree, Traits, Loci, Positions, Founders;
    // The defaulted equality compares all six strings in field order, so a case passes only when
    // every part matches.
    bool operator==(const TStoreHashes&) const = default;
};

// Prints the hashes as a brace initializer laid out like the Expected entries in the test table,
// so a failure message can be pasted straight into a case.
std::string Quoted(const TStoreHashes& h) {
    return "{\"" + h.Settings + "\", \"" + h.Pedigree + "\", \"" + h.Traits + "\", \"" + h.Loci +
           "\", \"" + h.Positions + "\", \"" + h.Founders + "\"}";
}

// Crossings are identified by Serial rather than by address, because addresses differ from one
// read to the next; a null crossing hashes as -1.
int32_t SerialOf(const TCrossing* c) {
    return c ? c->Serial : -1;
}

// Reads the global store directly. Each block has its own THash, so a change in one part leaves
// the other five hashes as they were. Within a block the order of the Add calls is part of the
// hash, so reordering them changes every expected value.
TStoreHashes HashStore() {
    TStoreHashes result;
    {
        THash h;
        h.Add(PopulationName);
        // UnknownSymbols is hashed as a vector of strings: a count, then each string with its own
        // length.
        h.Add(std::vector<std::string>(UnknownSymbols));
        h.Add(NullHomozSymbol);
        h.Add(ConfirmedNullSymbol);
        h.Add(Ploidy);
        h.Add(NALLELES);
        h.Add(ColorCodeCount);
        h.Add(MotherColumn);
        h.Add(NamesNumeric);
        h.Add(HasFounderAlleles);
        h.Add(LocusCount);
        h.Add(IBDPositionCount);
        h.Add(CrossingCounter);
        h.Add(DataName);
        h.Add(DataExt);
        // Whatever MarkerMemoryInUse returns is part of Settings, so a change in it fails this
        // part even when every array matches.
        h.Add(MarkerMemoryInUse());
        result.Settings = h.Hex();
    }
    {
        THash h;
        // The count goes first, so an extra or a missing individual changes the hash even when the
        // leading names agree.
        h.Add(uint64_t(Indiv.size()));
        for (const TIndiv& ind : Indiv) {
            h.Add(ind.Name);
            h.Add(ind.NumName);
            // Each individual's own crossing and its list of crossings are recorded by serial,
            // keeping the links rather than the addresses.
            h.Add(SerialOf(ind.Crossing));
            h.Add(uint64_t(ind.Crossings.size()));
            for (const TCrossing* c : ind.Crossings)
                h.Add(SerialOf(c));
        }
        // Walks the crossing list forward through Next. Hashing each Prev serial, and LastCrossing
        // after the loop, also checks the backward links and the tail pointer.
        for (const TCrossing* c = FirstCrossing; c; c = c->Next) {
            h.Add(c->Serial);
            h.Add(c->Type);
            h.Add(c->Parent1);
            h.Add(c->Parent2);
            h.Add(c->Children);
            h.Add(SerialOf(c->Prev));
        }
        h.Add(SerialOf(LastCrossing));
        result.Pedigree = h.Hex();
    }
    {
        THash h;
        // The trait definitions come with their count, and the trait value tables of each kind
        // follow them.
        h.Add(uint64_t(IndivDatum.size()));
        for (const TIndivDatum& d : IndivDatum) {
            h.Add(d.Name);
            h.Add(d.Type);
            h.Add(d.TableIndex);
            h.Add(d.Width);
            h.Add(d.ListWidth);
            h.Add(d.LetterCategories);
            h.Add(d.Categories);
            h.Add(d.MinIndiv);
            h.Add(d.MaxIndiv);
            h.Add(d.Decimals);
        }
        h.Add(LetterTraits);
        h.Add(IntTraits);
        h.Add(RealTraits);
        h.Add(LabelTraits);
        result.Traits = h.Hex();
    }
    {
        THash h;
        // Groups are hashed in LinkGrp order, each with its loci in order, including the index
        // fields that tie a locus to its group and to the IBD positions.
        h.Add(uint64_t(LinkGrp.size()));
        for (const auto& g : LinkGrp) {
            h.Add(g->Index);
            h.Add(g->Name);
            h.Add(g->FirstLocus);
            h.Add(g->FirstIBDPos);
            h.Add(uint64_t(g->Loci.size()));
            for (const auto& locus : g->Loci) {
                h.Add(locus->IndexInGroup);
                h.Add(locus->GroupIndex);
                h.Add(locus->IBDIndex);
                h.Add(locus->Name);
                h.Add(locus->Position);
                h.Add(locus->AlleleNames);
                h.Add(locus->FounderAlleles);
                h.Add(locus->RowLength);
                h.Add(locus->Alleles);
                h.Add(locus->ColorCodes);
            }
        }
        result.Loci = h.Hex();
    }
    {
        THash h;
        // There is no group count here, because the number of groups already enters the Loci hash;
        // each group's positions are prefixed with their own count.
        for (const auto& g : LinkGrp) {
            h.Add(uint64_t(g->IBDPos.size()));
            for (const auto& position : g->IBDPos) {
                h.Add(position->GroupIndex);
                h.Add(position->Position);
                h.Add(position->PloidyAtCreation);
                h.Add(position->AllelesAtCreation);
                h.Add(position->Prob);
            }
        }
        result.Positions = h.Hex();
    }
    {
        THash h;
        h.Add(FounderAlleleIndiv);
        h.Add(FounderAlleleHomolog);
        h.Add(FounderAlleleOrder);
        h.Add(uint64_t(SortedLoci.size()));
        // Sorted loci are hashed by LocusIndex, so the order of the sorted list is checked without
        // depending on addresses.
        for (const TLocus* locus : SortedLoci)
            h.Add(LocusIndex(*locus));
        result.Founders = h.Hex();
    }
    return result;
}

// Inserts '\r' before every '\n', so "a\nb" becomes "a\r\nb"; the reserve allows for about one
// line end per 16 characters.
std::string WithCrLf(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

// Each case has a label for the trace, a function that produces the file text, and the six hashes
// both reads must give.
struct TCase {
    const char* What;
    // A function rather than a string, so the text is only built when the case runs; it is called
    // once for each worker setting.
    std::function<std::string()> Text;
    TStoreHashes Expected;
};

// Fills a default description through the lambda, so each description below can be a const at
// namespace scope.
TSyntheticDataFile Described(const std::function<void(TSyntheticDataFile&)>& set) {
    TSyntheticDataFile d;
    set(d);
    return d;
}

// The lambda captures its own copy of the description and builds the text again on each call.
std::function<std::string()> Generated(const TSyntheticDataFile& d, bool crlf = false) {
    return [d, crlf] {
        const std::string text = SyntheticDataFileText(d);
        return crlf ? WithCrLf(text) : text;
    };
}

// Diploid, IBD data, colour codes, crosses with an unknown parent, an unmapped group.
const TSyntheticDataFile DiploidIBD = Described([](TSyntheticDataFile& d) {
    // Fields not set here keep the defaults of TSyntheticDataFile, and the expected hashes in the
    // test belong to exactly these settings.
    d.Pedigree.Individuals = 400;
    d.Pedigree.Founders = 12;
    d.Pedigree.UnknownParents = 20;
    d.Pedigree.Seed = 11;
    d.LinkageGroups = 3;
    d.LociPerGroup = 15;
    d.IBDPositionsPerGroup = 6;
    d.UnmappedGroup = true;
});

const TSyntheticDataFile TetraploidIBD = Described([](TSyntheticDataFile& d) {
    d.Ploidy = 4;
    d.Pedigree.Individuals = 200;
    d.Pedigree.Founders = 6;
    d.Pedigree.UnknownParents = 10;
    d.Pedigree.Seed = 12;
    d.LinkageGroups = 2;
    d.LociPerGroup = 12;
    d.MaxAlleleNames = 10;
    d.IBDPositionsPerGroup = 5;
});

const TSyntheticDataFile DiploidMarkersOnly = Described([](TSyntheticDataFile& d) {
    d.Pedigree.Individuals = 300;
    d.Pedigree.Seed = 13;
    d.LinkageGroups = 4;
    d.LociPerGroup = 8;
    d.ColorCodes = false;
});

const TSyntheticDataFile TetraploidMarkersOnly = Described([](TSyntheticDataFile& d) {
    d.Ploidy = 4;
    d.Pedigree.Individuals = 250;
    d.Pedigree.Reversed = true;
    d.Pedigree.Traits = false;
    d.Pedigree.Seed = 14;
    d.UnmappedGroup = true;
});

const TSyntheticDataFile TetraploidManyNames = Described([](TSyntheticDataFile& d) {
    d.Ploidy = 4;
    d.Pedigree.Individuals = 150;
    d.Pedigree.Founders = 5;
    d.Pedigree.UnknownParents = 8;
    d.Pedigree.Seed = 15;
    d.MaxAlleleNames = 128;
    d.MissingRate = 0.4;
    d.IBDPositionsPerGroup = 4;
});

// LociPerGroup = 0 gives groups that carry IBD positions but no loci.
const TSyntheticDataFile IBDWithoutLoci = Described([](TSyntheticDataFile& d) {
    d.Pedigree.Individuals = 200;
    d.Pedigree.UnknownParents = 15;
    d.Pedigree.Seed = 16;
    d.LociPerGroup = 0;
    d.IBDPositionsPerGroup = 7;
});

const TSyntheticDataFile SemiFoundersFirst = Described([](TSyntheticDataFile& d) {
    d.Pedigree.Individuals = 300;
    d.Pedigree.Founders = 4;
    d.Pedigree.UnknownParents = 40;
    d.Pedigree.Reversed = true;
    d.Pedigree.Seed = 17;
    d.LinkageGroups = 5;
    d.LociPerGroup = 6;
    d.IBDPositionsPerGroup = 3;
    d.Uncertainty = 0.5;
});

} // namespace

TEST(StoreHashTest, EveryPartOfTheStoreIsAsTheEarlierReaderLeftIt) {
    const std::vector<TCase> cases = {
        {"diploid, IBD data, colour codes, semi-founders, unmapped group",
         Generated(DiploidIBD),
         {"96b9af98a8983e86", "50340c6a569f4301", "2d6499889500f3c8", "e42aac270a4737f0",
          "1347fe438eea6dbd", "ca2add7d8a08d2c5"}},
        {"the same with CR LF line ends",
         Generated(DiploidIBD, true),
         {"96b9af98a8983e86", "50340c6a569f4301", "2d6499889500f3c8", "e42aac270a4737f0",
          "1347fe438eea6dbd", "ca2add7d8a08d2c5"}},
        {"tetraploid, IBD data, colour codes",
         Generated(TetraploidIBD),
         {"2a466f96174c2fec", "27454497decbcb98", "37ca5ca2458d725b", "a5f48ba7647afa05",
          "12a6767188fe030c", "b867e7f5f8c04271"}},
        {"diploid, markers only, no colour codes",
         Generated(DiploidMarkersOnly),
         {"ecc8760cd251bc27", "eca664f4efef3add", "ffb0c560a785805d", "896b2d3ab97bba52",
          "0c8210784d8af5a5", "4d8a2a4a09361645"}},
        {"tetraploid, markers only, offspring first, no traits, unmapped group",
         Generated(TetraploidMarkersOnly),
         {"bd70df54c01bab66", "60bb937d4b733fc9", "40d69e0cf0f65c45", "b40c680a4c615ee9",
          "0c8210784d8af5a5", "ed3f3d26c3fbffcd"}},
        {"tetraploid, IBD data, 128 allele names, much missing, CR LF",
         Generated(TetraploidManyNames, true),
         {"a37f85d0c118d886", "7ee413460c70d2a7", "907359ed2cd6d955", "11c9b729e7a2de44",
          "d0cdb7a765a9cd5a", "537d1ab7de7c26de"}},
        {"IBD data without loci",
         Generated(IBDWithoutLoci),
         {"f082c20a6f6e300e", "89deb3cfe95cb222", "17dc839af7965e59", "2664688b3bf0c42c",
          "aebbbb6aae21c012", "e0c838ec6028d60f"}},
        {"many semi-founders, offspring first, uncertain IBD calls",
         Generated(SemiFoundersFirst),
         {"6a438ce188d2220d", "1c4443ed124496e3", "4cf1fb10ebd1befc", "e1f7b21a4da0b027",
          "909a880499c369b9", "a6788ba6664da36a"}},
        {"the marker benchmark file at 300 individuals and 400 loci",
         Generated(BenchmarkDataFile(300, 400)),
         {"b2b85e3fc33a0c10", "a24a50a12eef8971", "17f2f99a12862b70", "c2bb1b2cd42a72aa",
          "dfc0e1bdf245b2cb", "f3ae3c75788447d9"}},
        {"examples/demo.txt",
         [] { return ReadFileBytes(SourcePath("examples/demo.txt")); },
         {"c4a9f6af2624263f", "950b203e6fc620f1", "da4eb6fe9eaabbb8", "3cda4cdf63ae22e0",
          "02cb4706c184de9e", "d1dcf5d60aa52533"}},
    };
    // One directory serves all cases, so every case writes the same data.txt and shares the same
    // data.abd cache beside it.
    TTempDir dir;
    // Read at once, and with the lines and the groups on worker threads.
    for (const int workers : {0, 3})
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.What + std::string(", worker threads: ") + std::to_string(workers));
            // Every case runs under both settings and must give the same hashes under both.
            SetReaderWorkerThreads(workers);
            // Empties the store before each case, so nothing left from the previous case can reach
            // the hashes.
            ClearData();
            const std::string path = dir.Write("data.txt", c.Text());
            // Older than the cache that the first read writes, so that the second read takes it.
            ASSERT_TRUE(SetFileAge(path, FileTimeNow() - std::chrono::hours(1)));
            // Without this, the previous case's cache is newer than this text and would be taken
            // by the first read, which must parse the text.
            DeleteFile(dir.File("data.abd"));
            ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
            // Confirms that the first hashes come from parsing the text.
            EXPECT_FALSE(LastReadUsedMarkerCache());
            const TStoreHashes text = HashStore();
            EXPECT_TRUE(text == c.Expected) << "read from the text: " << Quoted(text);
            // The second read fills an empty store, so its hashes show only what the cache gave.
            ClearData();
            ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
            // The first read must have written a cache that the second read then takes.
            EXPECT_TRUE(LastReadUsedMarkerCache());
            const TStoreHashes cached = HashStore();
            EXPECT_TRUE(cached == c.Expected) << "read from the cache: " << Quoted(cached);
            // Leaves the store empty for the next case and for whatever runs after this test.
            ClearData();
        }
    // Sets -1 once both passes are done, so later tests in the process do not keep running with 3
    // workers.
    SetReaderWorkerThreads(-1);
}
