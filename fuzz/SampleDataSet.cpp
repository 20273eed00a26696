/*
 * Builds the sample data file as text: SampleText followed by one IBDPOSITION block for each IBD
 * position. It writes the file into the private directory, reads it into the store and aborts
 * unless the store holds the expected counts.
 */
#include "SampleDataSet.h"

#include "FuzzSupport.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

namespace {

// The marker text of the pedigree and the linkage groups.
const char* const SampleText = R"(POPULATION = Sample
NALLELES = 4
PEDIGREE
Name Parent1 Parent2 Height Colour Shape Height
A - - 10 red R 1.5
B - - 12 white S 2.5
C A B - blue T 3.5
D A C 15 - V -
E C D 11 red U 0.5
"Q R" - - 9 blue R 1.0

LINKAGEGROUP Chr1
MAP
M1 0
M2 10
M3 20
LOCUS M1
ALLELENAMES a b
FOUNDERALLELES a b a b
LOCUS M2
ALLELENAMES c d
FOUNDERALLELES c c d d
LOCUS M3
ALLELENAMES e f
FOUNDERALLELES e f f e
IBDPOSITIONS 0 20

LINKAGEGROUP Chr2
MAP
M4 0
M5 5
LOCUS M4
ALLELENAMES g h
FOUNDERALLELES g h g h
LOCUS M5
ALLELENAMES i j
FOUNDERALLELES i j j i
IBDPOSITIONS 0 5

ALLELES M1
A a 0 b 2
B b 1 a 0
ALLELES M2
C c d
ALLELES M3
ALLELES M4
D g h
ALLELES M5
E i j

)";

// The IBDPOSITION block of `position`: the same probabilities at every position.
std::string IBDBlock(const char* position) {
    // Each row gives two groups of four numbers for one pedigree individual, that is NALLELES = 4
    // numbers per group.
    return std::string("IBDPOSITION ") + position + R"(
A 1 0 0 0  0 1 0 0
B 0 0 1 0  0 0 0 1
C 1 0 0 0  0 0 1 0
D 1 0 0 0  1 0 0 0
E 0 0 1 0  1 0 0 0
"Q R" 1 1 1 1  1 1 1 1
)";
}

} // namespace

void LoadSampleDataSet() {
    const std::string path = FuzzDir() + "sample.txt";
    std::string text = SampleText;
    // The positions follow the IBDPOSITIONS lines in group order: 0 and 20 for Chr1, then 0 and 5
    // for Chr2.
    for (const char* position : {"0", "20", "0", "5"})
        text += IBDBlock(position);
    WriteFileBytes(path, text);
    // The store is emptied first, so the read builds the sample alone.
    ClearData();
    Require(ReadDataFile(path), "the sample data set does not read");
    Require(ColorCodeCount == 3 && NALLELES == 4 && TraitCount() == 4 && LinkGrpCount() == 2,
            "the sample data set is not what it should be");
}
