/*
 * Simulates marker and IBD data for a generated pedigree and writes them as the text of a data
 * file. TSimulation's constructor checks the description, simulates the pedigree, numbers the
 * founder alleles, draws each linkage group's loci and names, then passes down every individual's
 * homologs in index order. Homologs are stored as segments of founder alleles in one pool per
 * group. Write emits the header, the pedigree, the group definitions, then ALLELES and IBDPOSITION
 * blocks, buffering text and flushing it in chunks. One generator seeded from the pedigree seed
 * drives both simulation and writing, so writing also consumes draws.
 */
#include "SyntheticDataFile.h"

#include "data/DataModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>

namespace {

// Stored in place of a name index in FounderNames and mutations; written as "null", or as "$" when
// every homolog of an individual is null.
constexpr int NullName = -3;        // a founder allele that is a null allele at a locus
// A crossover between unmapped loci w - 1 and w is placed at w - 0.5, midway between their
// positions.
constexpr double UnmappedGap = 0.5; // free recombination between unmapped loci
// Text is written out once a finished line leaves it at 1 MiB or more, and in full at the end.
constexpr size_t FlushSize = 1 << 20;

// A stretch of a homolog from Start (cM) to the next segment's start, descending from one
// founder allele.
struct TSegment {
    // Segments of a homolog are sorted by Start; AlleleAt also lets the first segment cover
    // positions before its start.
    float Start;
    // A founder allele number: an index into Owner and into each locus's FounderNames.
    int32_t Allele;
};

// An allele that a mutation gave a homolog at a locus (index in the group).
struct TMutation {
    // Index of the locus in its group's Loci; Mutate keeps at most one mutation per locus, sorted
    // by Locus.
    int32_t Locus;
    // Index into the locus's AlleleNames; it overrides the name the founder allele would show.
    int32_t Name;
};

// A standalone homolog, copied out of a pool with HomologOf and put back with Append.
struct THomolog {
    std::vector<TSegment> Segments;
    std::vector<TMutation> Mutations;
};

// The homologs of all individuals for one linkage group, in pools: homolog j (individual
// i, homolog h: j = i x Ploidy + h) owns Segments[SegmentBegin[j] .. SegmentBegin[j + 1]).
struct TGroupGenomes {
    // SegmentBegin and MutationBegin start at {0} and get one end offset per Append, so they
    // always hold one entry more than there are homologs.
    std::vector<TSegment> Segments;
    std::vector<uint32_t> SegmentBegin{0};
    std::vector<TMutation> Mutations;
    std::vector<uint32_t> MutationBegin{0};
};

// PositionText is the two-decimal text of the same rounded position, so the map line and the
// simulation agree.
struct TLocusSpec {
    std::string Name;
    float Position = 0;
    std::string PositionText;
    std::vector<std::string> AlleleNames;
    // Per founder allele: its allele's name index, or NullName.
    std::vector<int> FounderNames;
    // Per founder allele: written as unknown in FOUNDERALLELES.
    std::vector<char> FounderUnknown;
    // A name left out of ALLELENAMES, which FOUNDERALLELES then adds; -1 none.
    int OmittedName = -1;
};

// IBDPositions are parsed back from IBDTexts, so the float used for AlleleAt is exactly the
// written value.
struct TGroupSpec {
    std::string Name;
    bool Unmapped = false;
    double Length = 0; // for the simulation; unmapped loci stand at 0, 1, 2 ...
    std::vector<TLocusSpec> Loci;
    std::vector<float> IBDPositions;
    std::vector<std::string> IBDTexts;
};

// The individual that brings each founder allele in, founder allele by founder allele: the
// homologs of founders and those that a cross has from an unknown parent, in index order.
std::vector<int> FounderAlleleOwners(const TSimulatedPedigree& pedigree, int ploidy) {
    // Ploidy 4, founder 0 and a cross 5 with only Parent1 unknown give [0, 0, 0, 0, 5, 5]; the
    // size is the founder-allele count (Alleles, NALLELES).
    std::vector<int> owners;
    const int half = ploidy / 2;
    for (size_t i = 0; i < pedigree.Individuals.size(); ++i) {
        const TSimulatedIndividual& ind = pedigree.Individuals[i];
        int homologs = ind.Type < 0 ? ploidy : 0;
        if (ind.Type == ctCross)
            homologs = (ind.Parent1 < 0 ? half : 0) + (ind.Parent2 < 0 ? half : 0);
        owners.insert(owners.end(), size_t(homologs), int(i));
    }
    return owners;
}

// Fixed notation with two decimals, e.g. 7.5 becomes "7.50"; r.ptr marks the end of the written
// characters.
std::string Fixed2(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

// The simulation and the writing of one file.
class TSimulation {
public:
    // Members are initialised in declaration order, so Pedigree is simulated before the checks
    // run; the generator seed comes from the pedigree seed, making a description's draws
    // reproducible.
    explicit TSimulation(const TSyntheticDataFile& d)
        : D(d), Rng(d.Pedigree.Seed ^ 0x5eed1234u), Pedigree(SimulatePedigree(d.Pedigree)),
          P(d.Ploidy), H(d.Ploidy / 2) {
        // Gametes take Ploidy / 2 recombinants from homologs paired off, so the ploidy must be
        // even.
        if (P < 2 || P % 2) throw std::invalid_argument("the ploidy must be even");
        if (D.LinkageGroups < 0 || D.LociPerGroup < 0 || D.IBDPositionsPerGroup < 0)
            throw std::invalid_argument("counts must not be negative");
        if (D.MaxAlleleNames < 2 || D.MaxAlleleNames > MaxAlleleNames)
            throw std::invalid_argument("the allele names per locus must be 2 to 128");
        // Mapped groups plus the optional unmapped group must give at least one group; IBD data
        // need a mapped group for their positions, and a file without them needs loci.
        if (D.LinkageGroups + (D.UnmappedGroup ? 1 : 0) < 1)
            throw std::invalid_argument("a data file with markers needs a linkage group");
        if (Ibd() && D.LinkageGroups < 1)
            throw std::invalid_argument("IBD data need a mapped linkage group");
        if (!Ibd() && D.LociPerGroup < 1)
            throw std::invalid_argument("a file without IBD data needs loci");
        if (D.UnmappedGroup && D.LociPerGroup < 1)
            throw std::invalid_argument("an unmapped group needs loci");
        // Owner must exist before MakeGroups, since Alleles sizes each locus's founder tables;
        // groups must exist before genomes are simulated.
        Owner = FounderAlleleOwners(Pedigree, P);
        Alleles = int(Owner.size());
        MakeGroups();
        SimulateGenomes();
    }

    // Write draws from the same generator (skipped lines, missing values, colour codes,
    // uncertainty), so writing twice from one object gives different text.
    void Write(std::ostream& out) {
        Out = &out;
        WriteHeader();
        // Follows the PEDIGREE keyword that WriteHeader ends with.
        Text += PedigreeSectionText(Pedigree);
        for (const TGroupSpec& g : Groups)
            WriteGroup(g);
        Text += "\n; marker data\n";
        for (size_t g = 0; g < Groups.size(); ++g)
            for (size_t w = 0; w < Groups[g].Loci.size(); ++w)
                WriteAlleles(g, w);
        if (Ibd())
            for (size_t g = 0; g < Groups.size(); ++g)
                for (size_t p = 0; p < Groups[g].IBDPositions.size(); ++p)
                    WriteIBDPosition(g, p);
        Flush(true);
    }

private:
    bool Ibd() const { return D.IBDPositionsPerGroup > 0; }
    int Individuals() const { return int(Pedigree.Individuals.size()); }
    // Uniform in 0 .. n - 1; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); }
    // The draw is in [0, 1), so p = 0 is never and p = 1 always true.
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(Rng) < p; }

    void MakeGroups() {
        static const char* bases[] = {"A", "C", "G", "T"};
        const int mapped = D.LinkageGroups, all = mapped + (D.UnmappedGroup ? 1 : 0);
        for (int g = 0; g < all; ++g) {
            TGroupSpec& group = Groups.emplace_back();
            group.Unmapped = g == mapped;
            group.Name = group.Unmapped ? "UNMAPPED" : "chr" + std::to_string(g + 1);
            // Unmapped loci stand at 0 .. n - 1, so 10 loci give a length of 9.
            group.Length = group.Unmapped ? std::max(D.LociPerGroup - 1, 0) : D.GroupLength;
            std::vector<double> positions;
            for (int w = 0; w < D.LociPerGroup; ++w)
                positions.push_back(
                    group.Unmapped
                        ? w
                        : std::round(std::uniform_real_distribution<double>(0, D.GroupLength)(Rng) *
                                     100) /
                              100);
            // Sorting puts locus names in map order along the group.
            std::sort(positions.begin(), positions.end());
            for (int w = 0; w < D.LociPerGroup; ++w) {
                TLocusSpec& locus = group.Loci.emplace_back();
                // Zero-pads w to three digits: locus 7 of group 2 is c2m007, of the unmapped group
                // u007.
                locus.Name = (group.Unmapped ? "u" : "c" + std::to_string(g + 1) + "m") +
                             std::to_string(1000 + w).substr(1);
                locus.Position = float(positions[size_t(w)]);
                locus.PositionText = Fixed2(positions[size_t(w)]);
                // Two to four bases, or fragment sizes.
                const int names = 2 + Pick(D.MaxAlleleNames - 1);
                // Bases only for even loci with at most four names; otherwise even fragment sizes
                // from 100..138 rising by 2, 4 or 6, so they never repeat.
                if (names <= 4 && w % 2 == 0) {
                    for (int k = 0; k < names; ++k)
                        locus.AlleleNames.push_back(bases[k]);
                } else {
                    int size = 100 + 2 * Pick(20);
                    for (int k = 0; k < names; ++k, size += 2 + 2 * Pick(3))
                        locus.AlleleNames.push_back(std::to_string(size));
                }
                // Each founder allele is null with chance 0.02, else a random name, and
                // independently written as unknown with chance 0.03.
                for (int a = 0; a < Alleles; ++a) {
                    locus.FounderNames.push_back(Chance(0.02) ? NullName : Pick(names));
                    locus.FounderUnknown.push_back(Chance(0.03));
                }
                if (Ibd() && Chance(0.05)) {
                    // A name that only FOUNDERALLELES brings in.
                    for (int a = 0; a < Alleles && locus.OmittedName < 0; ++a)
                        if (!locus.FounderUnknown[size_t(a)] && locus.FounderNames[size_t(a)] >= 0)
                            locus.OmittedName = locus.FounderNames[size_t(a)];
                }
            }
            if (Ibd() && !group.Unmapped) {
                const int n = D.IBDPositionsPerGroup;
                for (int k = 0; k < n; ++k) {
                    // Evenly spaced including both ends: n = 5 on 100 cM gives 0, 25, 50, 75, 100;
                    // a single position sits at the middle.
                    const double x = n == 1 ? D.GroupLength / 2 : D.GroupLength * k / (n - 1);
                    const std::string text = Fixed2(x);
                    group.IBDTexts.push_back(text);
                    group.IBDPositions.push_back(float(std::stod(text)));
                }
            }
        }
        Genomes.resize(Groups.size());
    }

    // --- inheritance -------------------------------------------------------------------

    THomolog HomologOf(size_t g, int i, int h) const {
        // Homolog h of individual i is at pool index i x Ploidy + h (ploidy 4, i = 3, h = 1: 13);
        // individual i must already be appended.
        const TGroupGenomes& pool = Genomes[g];
        const size_t j = size_t(i) * size_t(P) + size_t(h);
        THomolog result;
        result.Segments.assign(pool.Segments.begin() + pool.SegmentBegin[j],
                               pool.Segments.begin() + pool.SegmentBegin[j + 1]);
        result.Mutations.assign(pool.Mutations.begin() + pool.MutationBegin[j],
                                pool.Mutations.begin() + pool.MutationBegin[j + 1]);
        return result;
    }

    void Append(size_t g, const THomolog& homolog) {
        // Position in the pool is the homolog's index, so an individual's homologs must be
        // appended in h order right after the previous individual's.
        TGroupGenomes& pool = Genomes[g];
        pool.Segments.insert(pool.Segments.end(), homolog.Segments.begin(), homolog.Segments.end());
        pool.SegmentBegin.push_back(uint32_t(pool.Segments.size()));
        pool.Mutations.insert(pool.Mutations.end(), homolog.Mutations.begin(),
                              homolog.Mutations.end());
        pool.MutationBegin.push_back(uint32_t(pool.Mutations.size()));
    }

    // Where crossovers happen in one meiosis: Poisson along a map, by a coin between
    // unmapped loci.
    std::vector<double> Crossovers(const TGroupSpec& group) {
        std::vector<double> points;
        if (group.Unmapped) {
            for (size_t w = 1; w < group.Loci.size(); ++w)
                if (Chance(0.5)) points.push_back(double(w) - UnmappedGap);
            return points;
        }
        // The count is Poisson with mean Length / 100, one crossover per 100 cM expected; points
        // are uniform and sorted so Recombinant's stretches follow each other.
        const int count = std::poisson_distribution<int>(group.Length / 100)(Rng);
        for (int k = 0; k < count; ++k)
            points.push_back(std::uniform_real_distribution<double>(0, group.Length)(Rng));
        std::sort(points.begin(), points.end());
        return points;
    }

    float LocusPosition(const TGroupSpec& group, int w) const {
        return group.Unmapped ? float(w) : group.Loci[size_t(w)].Position;
    }

    // Appends the part of `from` between the positions lo and hi to `to`.
    void CopyStretch(const TGroupSpec& group, const THomolog& from, double lo, double hi,
                     THomolog& to) const {
        const auto& s = from.Segments;
        // Segments {0: a, 30: b} with lo 20, hi 50 give {20: a}, {30: b}; a segment carrying the
        // same allele as the last one kept is merged into it.
        for (size_t k = 0; k < s.size(); ++k) {
            const double end = k + 1 < s.size() ? s[k + 1].Start : INFINITY;
            if (end <= lo) continue;
            if (s[k].Start >= hi) break;
            if (!to.Segments.empty() && to.Segments.back().Allele == s[k].Allele) continue;
            to.Segments.push_back({float(std::max<double>(s[k].Start, lo)), s[k].Allele});
        }
        // Mutations move with the stretch that holds their locus position, half-open at hi.
        for (const TMutation& m : from.Mutations) {
            const double x = LocusPosition(group, m.Locus);
            if (x >= lo && x < hi) to.Mutations.push_back(m);
        }
    }

    // One recombinant chromatid of two homologs of individual i.
    THomolog Recombinant(size_t g, int i, int a, int b) {
        const TGroupSpec& group = Groups[g];
        const THomolog first = HomologOf(g, i, a), second = HomologOf(g, i, b);
        // Starts on a random homolog and switches at each crossover, copying [lo, x) each time.
        bool onFirst = Chance(0.5);
        THomolog result;
        double lo = -INFINITY;
        for (double x : Crossovers(group)) {
            CopyStretch(group, onFirst ? first : second, lo, x, result);
            lo = x;
            onFirst = !onFirst;
        }
        CopyStretch(group, onFirst ? first : second, lo, INFINITY, result);
        return result;
    }

    // A gamete of individual i: its homologs paired at random, one recombinant per pair.
    std::vector<THomolog> Gamete(size_t g, int i) {
        std::vector<int> order(static_cast<size_t>(P));
        std::iota(order.begin(), order.end(), 0);
        // A shuffle pairs the homologs at random: (order[0], order[1]), (order[2], order[3]) and
        // so on.
        std::shuffle(order.begin(), order.end(), Rng);
        std::vector<THomolog> gamete;
        for (int k = 0; k < H; ++k)
            gamete.push_back(Recombinant(g, i, order[size_t(2 * k)], order[size_t(2 * k + 1)]));
        return gamete;
    }

    std::vector<THomolog> NewHomologs(int count, int& nextAllele) {
        std::vector<THomolog> homologs(static_cast<size_t>(count));
        for (THomolog& h : homologs)
            h.Segments.push_back({0, nextAllele++});
        return homologs;
    }

    // The name index that homolog h of individual i shows at locus w (NullName for a null).
    int ObservedName(size_t g, int i, int h, int w) const {
        const TGroupGenomes& pool = Genomes[g];
        const size_t j = size_t(i) * size_t(P) + size_t(h);
        // A mutation at the locus wins; otherwise the founder allele at the locus position gives
        // the name.
        for (uint32_t k = pool.MutationBegin[j]; k < pool.MutationBegin[j + 1]; ++k)
            if (pool.Mutations[k].Locus == w) return pool.Mutations[k].Name;
        return Groups[g]
            .Loci[size_t(w)]
            .FounderNames[size_t(AlleleAt(g, i, h, LocusPosition(Groups[g], w)))];
    }

    bool Mutated(size_t g, int i, int h, int w) const {
        const TGroupGenomes& pool = Genomes[g];
        const size_t j = size_t(i) * size_t(P) + size_t(h);
        for (uint32_t k = pool.MutationBegin[j]; k < pool.MutationBegin[j + 1]; ++k)
            if (pool.Mutations[k].Locus == w) return true;
        return false;
    }

    // The founder allele that homolog h of individual i carries at position x.
    int AlleleAt(size_t g, int i, int h, float x) const {
        const TGroupGenomes& pool = Genomes[g];
        const size_t j = size_t(i) * size_t(P) + size_t(h);
        auto begin = pool.Segments.begin() + pool.SegmentBegin[j];
        auto end = pool.Segments.begin() + pool.SegmentBegin[j + 1];
        // upper_bound finds the first segment starting after x; the one before covers x. With {0:
        // a, 30: b}, x = 30 gives b and x = 29.9 gives a; the homolog needs at least one segment.
        auto it =
            std::upper_bound(begin, end, x, [](float v, const TSegment& s) { return v < s.Start; });
        return (it == begin ? *begin : *(it - 1)).Allele;
    }

    void SimulateGenomes() {
        // Individuals go in index order and read their parents' homologs from the pools, so
        // parents need lower indices.
        int nextAllele = 0;
        for (int i = 0; i < Individuals(); ++i) {
            const TSimulatedIndividual& ind = Pedigree.Individuals[size_t(i)];
            // New founder alleles are the same homolog in every group.
            const int firstNew = nextAllele;
            for (size_t g = 0; g < Groups.size(); ++g) {
                // Each group restarts at firstNew, so the individual's k-th new homolog carries
                // the same founder allele in every group.
                int next = firstNew;
                std::vector<THomolog> homologs;
                auto add = [&](std::vector<THomolog> part) {
                    for (THomolog& h : part)
                        homologs.push_back(std::move(h));
                };
                switch (ind.Type) {
                case -1:
                    add(NewHomologs(P, next));
                    break;
                case ctCross:
                    add(ind.Parent1 < 0 ? NewHomologs(H, next) : Gamete(g, ind.Parent1));
                    add(ind.Parent2 < 0 ? NewHomologs(H, next) : Gamete(g, ind.Parent2));
                    break;
                case ctSelfing:
                    // Selfing draws two independent gametes; a doubled haploid takes one gamete
                    // twice and is homozygous everywhere.
                    add(Gamete(g, ind.Parent1));
                    add(Gamete(g, ind.Parent1));
                    break;
                case ctDH: {
                    std::vector<THomolog> gamete = Gamete(g, ind.Parent1);
                    add(gamete);
                    add(gamete);
                    break;
                }
                default: // mutation and vegetative propagation copy the parent
                    for (int h = 0; h < P; ++h)
                        homologs.push_back(HomologOf(g, ind.Parent1, h));
                }
                for (const THomolog& h : homologs)
                    Append(g, h);
                nextAllele = next;
            }
            // Runs after all groups are appended, because Mutate rewrites this individual's last
            // homologs.
            if (ind.Type == ctMutation) Mutate(i);
        }
    }

    // A mutant changes the allele of one homolog at one locus in about half of the groups.
    void Mutate(int i) {
        for (size_t g = 0; g < Groups.size(); ++g) {
            const TGroupSpec& group = Groups[g];
            // The locus and homolog are drawn before the null check, so a null still consumes
            // these draws.
            if (group.Loci.empty() || !Chance(0.5)) continue;
            const int w = Pick(int(group.Loci.size())), h = Pick(P);
            const int current = ObservedName(g, i, h, w);
            const int names = int(group.Loci[size_t(w)].AlleleNames.size());
            if (current == NullName) continue;
            // Never the current name: 4 names, current 2, Pick 2 give (2 + 1 + 2) % 4 = 1.
            const int changed = (current + 1 + Pick(names - 1)) % names;
            // The individual's homologs are the last ones in the pool.
            TGroupGenomes& pool = Genomes[g];
            std::vector<THomolog> homologs;
            for (int k = 0; k < P; ++k)
                homologs.push_back(HomologOf(g, i, k));
            auto& mutations = homologs[size_t(h)].Mutations;
            mutations.erase(std::remove_if(mutations.begin(), mutations.end(),
                                           [&](const TMutation& m) { return m.Locus == w; }),
                            mutations.end());
            mutations.push_back({w, changed});
            std::sort(mutations.begin(), mutations.end(),
                      [](const TMutation& x, const TMutation& y) { return x.Locus < y.Locus; });
            // Truncates the pools back to the start of individual i and appends its homologs again
            // with the changed mutation list.
            const size_t j = size_t(i) * size_t(P);
            pool.Segments.resize(pool.SegmentBegin[j]);
            pool.SegmentBegin.resize(j + 1);
            pool.Mutations.resize(pool.MutationBegin[j]);
            pool.MutationBegin.resize(j + 1);
            for (const THomolog& homolog : homologs)
                Append(g, homolog);
        }
    }

    // --- writing -----------------------------------------------------------------------

    void Flush(bool all) {
        if (!all && Text.size() < FlushSize) return;
        Out->write(Text.data(), std::streamsize(Text.size()));
        Text.clear();
    }

    void WriteHeader() {
        Text += "; Synthetic data file, seed " + std::to_string(D.Pedigree.Seed) + ": " +
                std::to_string(Individuals()) + " individuals, ploidy " + std::to_string(P) + "\n";
        Text += "POPULATION = \"Synthetic population\"\n";
        // These declare the symbols WriteAlleles uses: "-" and "?" for missing, "$" for an
        // all-null individual, "null" for a single null.
        Text += "UNKNOWN = - ?\nNULLHOMOZ = $\nCONFIRMEDNULL = null\n";
        Text += "PLOIDY = " + std::to_string(P) + "\n";
        if (Ibd()) Text += "NALLELES = " + std::to_string(Alleles) + "\n";
        Text += "PEDIGREE\n";
    }

    void WriteGroup(const TGroupSpec& group) {
        Text += "\nLINKAGEGROUP " + group.Name + "\n";
        if (!group.Loci.empty()) {
            Text += "MAP\n";
            for (const TLocusSpec& locus : group.Loci)
                Text += group.Unmapped ? locus.Name + "\n"
                                       : locus.Name + "\t" + locus.PositionText + "\n";
            for (const TLocusSpec& locus : group.Loci) {
                Text += "LOCUS " + locus.Name + "\nALLELENAMES";
                for (size_t k = 0; k < locus.AlleleNames.size(); ++k)
                    if (int(k) != locus.OmittedName) Text += " " + locus.AlleleNames[k];
                Text += "\n";
                if (!Ibd()) continue;
                Text += "FOUNDERALLELES";
                for (int a = 0; a < Alleles; ++a) {
                    const int name = locus.FounderNames[size_t(a)];
                    Text += locus.FounderUnknown[size_t(a)] ? " -"
                            : name == NullName              ? " null"
                                                            : " " + locus.AlleleNames[size_t(name)];
                }
                Text += "\n";
            }
        }
        if (Ibd()) {
            Text += "IBDPOSITIONS";
            for (const std::string& text : group.IBDTexts)
                Text += " " + text;
            Text += "\n";
        }
    }

    void WriteAlleles(size_t g, size_t w) {
        const TGroupSpec& group = Groups[g];
        const TLocusSpec& locus = group.Loci[w];
        Text += "ALLELES " + locus.Name + " ; LG " + group.Name + "\n";
        std::vector<int> names(static_cast<size_t>(P)), colors(static_cast<size_t>(P));
        // Lines follow the pedigree's line order; about one in a hundred individuals is left out
        // of this locus.
        for (int i : Pedigree.LineOrder) {
            if (Chance(0.01)) continue; // left out
            bool allNull = true, allZero = true;
            for (int h = 0; h < P; ++h) {
                names[size_t(h)] = ObservedName(g, i, h, int(w));
                allNull &= names[size_t(h)] == NullName;
                // A mutated homolog is coded 1; the others 2 with chance 0.02, else 3 with chance
                // 0.01, else 0.
                colors[size_t(h)] = Mutated(g, i, h, int(w)) ? 1
                                    : Chance(0.02)           ? 2
                                    : Chance(0.01)           ? 3
                                                             : 0;
                allZero &= colors[size_t(h)] == 0;
            }
            // Only with ColorCodes set; lines whose codes are all 0 drop them half of the time.
            const bool withColors = D.ColorCodes && !(allZero && Chance(0.5));
            Text += Pedigree.Individuals[size_t(i)].Name;
            for (int h = 0; h < P; ++h) {
                const int name = names[size_t(h)];
                Text += ' ';
                if (Chance(D.MissingRate))
                    Text += Chance(0.2) ? "?" : "-";
                else if (name == NullName)
                    Text += allNull ? "$" : "null";
                else
                    Text += locus.AlleleNames[size_t(name)];
                if (withColors) {
                    Text += ' ';
                    Text += char('0' + colors[size_t(h)]);
                }
            }
            Text += '\n';
            Flush(false);
        }
    }

    void WriteIBDPosition(size_t g, size_t p) {
        const TGroupSpec& group = Groups[g];
        const float x = group.IBDPositions[p];
        Text += "IBDPOSITION " + group.IBDTexts[p] + " ; LG " + group.Name + "\n";
        std::vector<int> hundredths(static_cast<size_t>(Alleles));
        for (int i : Pedigree.LineOrder) {
            Text += Pedigree.Individuals[size_t(i)].Name;
            for (int h = 0; h < P; ++h) {
                std::fill(hundredths.begin(), hundredths.end(), 0);
                const int t = AlleleAt(g, i, h, x);
                // The owner of the allele, a single founder allele, or the chance 1 - Uncertainty
                // give certainty; otherwise 50 to 99 hundredths go to the true allele and the rest
                // to another.
                if (Owner[size_t(t)] == i || !Chance(D.Uncertainty) || Alleles < 2) {
                    hundredths[size_t(t)] = 100;
                } else {
                    const int sure = 50 + Pick(50);
                    const int other = (t + 1 + Pick(Alleles - 1)) % Alleles;
                    hundredths[size_t(t)] = sure;
                    hundredths[size_t(other)] = 100 - sure;
                }
                for (int v : hundredths) {
                    if (v == 0)
                        Text += " 0";
                    else if (v == 100)
                        Text += " 1";
                    else
                        Text += v < 10 ? " 0.0" + std::to_string(v) : " 0." + std::to_string(v);
                }
                if (h + 1 < P) Text += ' ';
            }
            Text += '\n';
            Flush(false);
        }
    }

    // A reference: the description must outlive the simulation.
    const TSyntheticDataFile& D;
    std::mt19937 Rng;
    TSimulatedPedigree Pedigree;
    const int P, H;
    int Alleles = 0;
    std::vector<int> Owner; // the individual that brings each founder allele in
    std::vector<TGroupSpec> Groups;
    std::vector<TGroupGenomes> Genomes;
    std::string Text;
    std::ostream* Out = nullptr;
};

} // namespace

TSyntheticDataFile DemoDataFile() {
    TSyntheticDataFile d;
    d.Pedigree.Individuals = 100;
    d.Pedigree.Founders = 8;
    d.Pedigree.UnknownParents = 2;
    d.Pedigree.Seed = 7;
    d.LinkageGroups = 3;
    d.LociPerGroup = 10;
    d.MaxAlleleNames = 5;
    d.IBDPositionsPerGroup = 5;
    return d;
}

TSyntheticDataFile BenchmarkDataFile(int individuals, int loci) {
    TSyntheticDataFile d;
    d.Pedigree.Individuals = individuals;
    d.Pedigree.Founders = 8;
    d.Pedigree.UnknownParents = 4;
    d.LinkageGroups = 10;
    // Loci spread over the ten groups: 1005 loci give 100 per group.
    d.LociPerGroup = loci / 10;
    d.IBDPositionsPerGroup = 20;
    d.MaxAlleleNames = 8;
    return d;
}

TSyntheticDataFile ChartDataFile(int ibdPositionsPerGroup) {
    TSyntheticDataFile d;
    d.Pedigree.Individuals = 1000;
    d.Pedigree.Founders = 10;
    d.Pedigree.UnknownParents = 0;
    d.LinkageGroups = 2;
    d.LociPerGroup = 10;
    // Zero IBD positions make a file without IBD data, which is allowed here since each group has
    // loci.
    d.IBDPositionsPerGroup = ibdPositionsPerGroup;
    return d;
}

int SyntheticFounderAlleleCount(const TSyntheticDataFile& description) {
    // Zero without IBD data, when no NALLELES line is written; otherwise counted like the
    // constructor does, from a newly simulated pedigree.
    if (description.IBDPositionsPerGroup <= 0) return 0;
    return int(
        FounderAlleleOwners(SimulatePedigree(description.Pedigree), description.Ploidy).size());
}

void WriteSyntheticDataFile(const TSyntheticDataFile& description, std::ostream& out) {
    // The temporary simulation lives until the end of this statement, while description is still
    // valid.
    TSimulation(description).Write(out);
}

std::string SyntheticDataFileText(const TSyntheticDataFile& description) {
    // The whole file is built in memory.
    std::ostringstream out;
    WriteSyntheticDataFile(description, out);
    return out.str();
}
