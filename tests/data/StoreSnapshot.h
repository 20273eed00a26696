#pragma once

#include "data/DataStore.h"

#include <cstdint>
#include <string>
#include <vector>

/// What the data store holds after a read, in comparable form: the settings, the
/// individuals with their crossings, the trait columns with their values as text, every
/// locus and IBD position with its bytes, and the founder-allele tables.
struct TStoreSnapshot {
    struct Individual {
        std::string Name;
        int32_t Type = -1, Parent1 = -1, Parent2 = -1, Serial = -1; // Type -1: founder
        bool operator==(const Individual&) const = default;
    };
    struct Trait {
        std::string Name;
        int Type = 0;
        std::vector<std::string> Values; // "<missing>" for a missing value
        bool operator==(const Trait&) const = default;
    };
    struct Locus {
        std::string Group, Name;
        float Position = 0;
        int IBDIndex = -1;
        std::vector<std::string> AlleleNames;
        std::vector<int8_t> FounderAlleles;
        std::vector<uint8_t> Alleles, Colors;
        bool operator==(const Locus&) const = default;
    };
    struct IBDPosition {
        std::string Group;
        float Position = 0;
        std::vector<uint8_t> Prob;
        bool operator==(const IBDPosition&) const = default;
    };

    std::string Population;
    std::vector<std::string> Unknown;
    std::string NullHomoz, ConfirmedNull;
    int Ploidy = 0, Alleles = 0, Mother = 0, ColorCodes = 0;
    bool FounderAllelesRead = false;
    std::vector<Individual> Individuals;
    std::vector<Trait> Traits;
    std::vector<std::string> Groups;
    std::vector<Locus> Loci;
    std::vector<IBDPosition> Positions;
    std::vector<int32_t> FounderIndiv, FounderHomolog, FounderOrder;
    std::vector<std::string> SortedLoci;
    bool operator==(const TStoreSnapshot&) const = default;
};

/// The store as it is now. With `mapDecimals` >= 0 map positions are rounded to that many
/// decimals, as a data-file writer writes them.
TStoreSnapshot TakeSnapshot(int mapDecimals = -1);

/// The snapshot as a data file written without IBD data reads back: no NALLELES, founder
/// alleles, IBD positions or founder-allele origins, and no linkage groups without loci.
TStoreSnapshot WithoutIBD(TStoreSnapshot snapshot);

/// Compares two snapshots field by field, naming the first fields that differ (a GoogleTest
/// check; the rest of this header needs no test framework).
void ExpectSameStore(const TStoreSnapshot& expected, const TStoreSnapshot& actual);
