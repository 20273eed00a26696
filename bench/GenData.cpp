// arbolux-gendata: writes a synthetic data file whose markers and IBD probabilities follow
// a simulated inheritance. `arbolux-gendata --demo examples/demo.txt` makes the demo file.

#include "GenDataOptions.h"
#include "SyntheticDataFile.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

const char* const Usage = R"(Usage: arbolux-gendata [options] FILE
Writes a synthetic data file: a pedigree over several generations with trait columns,
linkage groups with maps and loci, observed alleles and IBD probabilities that follow a
simulation of inheritance along the maps.
  --individuals=N      individuals (1000)
  --founders=N         founders among them (50)
  --unknown-parents=N  crosses with one unknown parent (default: about one cross in ten)
  --ploidy=N           homologs per individual, even (2)
  --groups=N           mapped linkage groups (3)
  --loci=N             loci per group (10)
  --length=CM          map length of each group in cM (100)
  --unmapped           one more group, UNMAPPED, of unlinked loci
  --allele-names=N     most allele names per locus, 2 to 128 (6)
  --missing=SHARE      share of missing allele observations (0.03)
  --no-colour-codes    allele observations without colour codes
  --ibd-positions=N    IBD positions per group, 0 for no IBD data (0)
  --uncertainty=SHARE  share of uncertain IBD calls of non-founders (0.2)
  --no-traits          no trait columns
  --reversed           every offspring's line before its parents'
  --in-order           the lines in the order made: every parent's before its offspring's
  --seed=N             random seed (1)
  --demo               the settings of examples/demo.txt (give them first)
)";

} // namespace

// Arguments apply left to right, so later options override earlier ones. The single argument that
// is no option is the output path.
int main(int argc, char** argv) {
    TSyntheticDataFile d;
    std::string path;
    try {
        for (int k = 1; k < argc; ++k) {
            const std::string arg = argv[k];
            // Checked first because ApplyGenDataOption would throw for "--help" as an unknown
            // option, and "-h" would otherwise become the path.
            if (arg == "--help" || arg == "-h") {
                std::cout << Usage;
                return 0;
            } else if (ApplyGenDataOption(d, arg)) {
                continue;
            } else if (!path.empty()) {
                // A second path is an error rather than replacing the first.
                throw std::invalid_argument("unexpected argument " + arg);
            } else {
                path = arg;
            }
        }
        if (path.empty()) throw std::invalid_argument("no output file given");
        // trunc replaces an existing file. binary writes line endings exactly as the generator
        // gives them.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot create " + path);
        WriteSyntheticDataFile(d, out);
        // Checking the stream after close also catches failures when the buffered text is flushed,
        // which the open check cannot see.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + path);
    } catch (const std::exception& e) {
        std::cerr << "arbolux-gendata: " << e.what() << "\n\n" << Usage;
        return 1;
    }
    return 0;
}
