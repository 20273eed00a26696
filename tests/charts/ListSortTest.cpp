// The keyed sorts of the individuals list against the comparison they replace: one
// three-way comparison per pair of rows, ties broken by the previous position, run with
// std::sort on random data with many ties and missing values.

#include "charts/ListSort.h"

#include "PopulationFixture.h"
#include "common/RandomPedigree.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>

namespace {

template <class T>
int Cmp(const T& x, const T& y) {
    return x > y ? 1 : x < y ? -1 : 0;
}

/// The display order after a sort by a three-way comparison of two VPIs, as one comparison
/// per pair decides it: ties by the previous position, in the sort's direction when
/// `directedTies`.
template <class Primary>
std::vector<TVPIndItem> ReferenceSort(std::vector<TVPIndItem> items, bool down, bool directedTies,
                                      Primary primary) {
    const int direction = down ? -1 : 1;
    for (size_t i = 0; i < items.size(); ++i)
        items[i].PrevPos = int32_t(i);
    std::sort(items.begin(), items.end(), [&](const TVPIndItem& a, const TVPIndItem& b) {
        const int c = primary(a.VPI, b.VPI);
        if (c != 0) return c * direction < 0;
        const int tie = Cmp(a.PrevPos, b.PrevPos);
        return (directedTies ? tie * direction : tie) < 0;
    });
    return items;
}

/// The parent text (or number) a parent column compares: "" (lowest number) for a member
/// without a crossing or with an unknown parent, " " (second lowest) for parent 2 of the
/// one-parent types but selfing, else the parent's name (number).
std::string ParentText(int g, int k) {
    const TCrossing* x = Indiv[size_t(g)].Crossing;
    if (!x) return "";
    if (k == 1 && x->Type != ctCross && x->Type != ctSelfing) return " ";
    const int p = k == 1 && x->Type == ctCross ? x->Parent2 : x->Parent1;
    return p < 0 ? "" : Indiv[size_t(p)].Name;
}
int32_t ParentNumber(int g, int k) {
    const TCrossing* x = Indiv[size_t(g)].Crossing;
    if (!x) return -2147483647;
    if (k == 1 && x->Type != ctCross && x->Type != ctSelfing) return -2147483646;
    const int p = k == 1 && x->Type == ctCross ? x->Parent2 : x->Parent1;
    return p < 0 ? -2147483647 : Indiv[size_t(p)].NumName;
}

/// The reference order of a click on `column` of `pop`, with the direction `down`.
std::vector<TVPIndItem> ReferenceClick(const TViewPop& pop, int column, bool down) {
    auto g = [&](int v) { return pop.VPInd[size_t(v)]; };
    const std::vector<TVPIndItem>& items = pop.IndList.Items;
    if (column == 0)
        return ReferenceSort(items, down, true, [&](int a, int b) { return Cmp(g(a), g(b)); });
    if (column == 1)
        return ReferenceSort(items, down, true, [&](int a, int b) {
            const TIndiv &x = Indiv[size_t(g(a))], &y = Indiv[size_t(g(b))];
            return NamesNumeric ? Cmp(x.NumName, y.NumName) : Cmp(x.Name.compare(y.Name), 0);
        });
    if (column == 2 || column == 3)
        return ReferenceSort(items, down, true, [&](int a, int b) {
            const int k = column - 2;
            return NamesNumeric ? Cmp(ParentNumber(g(a), k), ParentNumber(g(b), k))
                                : Cmp(ParentText(g(a), k).compare(ParentText(g(b), k)), 0);
        });
    const TIndivDatum& d = IndivDatum[size_t(column - 4)];
    const size_t t = size_t(d.TableIndex);
    return ReferenceSort(items, down, false, [&](int a, int b) {
        const size_t x = size_t(g(a)), y = size_t(g(b));
        switch (d.Type) {
        case ttLetter:
            return Cmp(static_cast<signed char>(LetterTraits[t][x]),
                       static_cast<signed char>(LetterTraits[t][y]));
        case ttInteger:
            return Cmp(IntTraits[t][x], IntTraits[t][y]);
        case ttReal:
            return Cmp(RealTraits[t][x], RealTraits[t][y]);
        default:
            return Cmp(LabelTraits[t][x], LabelTraits[t][y]);
        }
    });
}

/// Random texts with many ties and long shared beginnings: lengths on both sides of 8 and
/// 16, bytes from the whole range (NUL and bytes above 0x7F included).
std::vector<std::string> RandomTexts(std::mt19937& random, size_t count) {
    static const std::string alphabet =
        std::string("aAb\x01\x7F\x80\xFF", 7) + std::string(1, '\0');
    std::vector<std::string> texts;
    for (size_t i = 0; i < count; ++i) {
        if (!texts.empty() && random() % 5 == 0) {
            texts.push_back(texts[random() % texts.size()]); // a tie
            continue;
        }
        std::string text = random() % 2 ? "Plant 000" : "";
        const size_t length = random() % 20;
        for (size_t k = 0; k < length; ++k)
            text += alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    return texts;
}

TEST(ListSortTest, TextOrderIsTheOrderOfTheByteComparison) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        const std::vector<std::string> texts = RandomTexts(random, 1 + random() % 300);
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        // Rows showing the texts in random order, some texts on several rows, some on none.
        // Every tenth round with enough rows for the byte passes of large sorts.
        std::vector<int32_t> textOf(round % 10 == 0 ? 1000 + random() % 4000 : random() % 400);
        for (int32_t& t : textOf)
            t = int32_t(random() % texts.size());
        auto text = [&](int32_t row) { return texts[size_t(textOf[size_t(row)])]; };
        for (bool descending : {false, true}) {
            std::vector<int32_t> expected(textOf.size());
            std::iota(expected.begin(), expected.end(), 0);
            const int direction = descending ? -1 : 1;
            std::sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) {
                int c = Cmp(text(a).compare(text(b)), 0);
                if (c == 0) c = Cmp(a, b);
                return c * direction < 0;
            });
            ASSERT_EQ(TextOrder(views, textOf, descending), expected)
                << "round " << round << (descending ? ", descending" : "");
        }
        // Ranks: equal texts share one, and they follow the comparison.
        const std::vector<int32_t> ranks = TextRanks(views);
        ASSERT_EQ(ranks.size(), texts.size());
        std::set<int32_t> used(ranks.begin(), ranks.end());
        ASSERT_EQ(*used.begin(), 0);
        ASSERT_EQ(*used.rbegin(), int32_t(used.size()) - 1) << "ranks leave gaps";
        for (size_t x = 0; x < texts.size(); ++x)
            for (size_t y = 0; y < texts.size(); ++y)
                ASSERT_EQ(Cmp(ranks[x], ranks[y]), Cmp(texts[x].compare(texts[y]), 0))
                    << "round " << round << ", texts " << x << " and " << y;
    }
}

TEST(ListSortTest, KeyOrderBreaksTiesByPosition) {
    std::mt19937 random(3);
    for (int round = 0; round < 100; ++round) {
        std::vector<int32_t> keys(round % 10 == 0 ? 1000 + random() % 4000 : 1 + random() % 200);
        for (int32_t& key : keys)
            key = random() % 4 == 0 ? -2147483647 : int32_t(random() % 9) - 4;
        for (bool descending : {false, true})
            for (bool directedTies : {false, true}) {
                std::vector<int32_t> expected(keys.size());
                for (size_t i = 0; i < expected.size(); ++i)
                    expected[i] = int32_t(i);
                const int direction = descending ? -1 : 1;
                std::sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) {
                    const int c = Cmp(keys[size_t(a)], keys[size_t(b)]);
                    if (c != 0) return c * direction < 0;
                    return (directedTies ? Cmp(a, b) * direction : Cmp(a, b)) < 0;
                });
                ASSERT_EQ(KeyOrder(keys, descending, directedTies), expected)
                    << "round " << round << " descending " << descending << " directed "
                    << directedTies;
            }
    }
}

class ListSortPopTest : public TPopulationFixture {
protected:
    /// A random pedigree renamed with `nameOf`, with a trait column of every type, each
    /// with ties and missing values.
    static void BuildRandom(std::mt19937& random, int count,
                            const std::function<std::string(int)>& nameOf) {
        std::vector<TPedRow> rows = RandomPedigree(count, random());
        std::map<std::string, std::string> renamed{
            {"-", "-"}, {"*SELF", "*SELF"}, {"*DH", "*DH"}, {"*MUT", "*MUT"}, {"*VP", "*VP"}};
        for (size_t i = 0; i < rows.size(); ++i)
            renamed[rows[i].Name] = nameOf(int(i));
        for (TPedRow& row : rows)
            row = {renamed.at(row.Name), renamed.at(row.Parent1), renamed.at(row.Parent2)};
        BuildPedigree(rows);
        std::vector<char> letters;
        std::vector<int32_t> ints;
        std::vector<double> reals;
        std::vector<std::string> labels;
        static const double realValues[] = {-0.0, 0.0, 1.5, -2.25, 1e300, MissingReal};
        for (int i = 0; i < count; ++i) {
            letters.push_back("\0ab\xE9Z"[random() % 5]);
            ints.push_back(random() % 5 == 0 ? MissingInt : int32_t(random() % 7) - 3);
            reals.push_back(realValues[random() % 6]);
            labels.push_back(std::vector<std::string>{"", "tall", "short", "mid"}[random() % 4]);
        }
        AddLetterTrait("Letter", letters);
        AddIntTrait("Int", ints);
        AddRealTrait("Real", reals, 2);
        AddLabelTrait("Label", labels);
    }

    /// Random clicks on the columns of a population of the data: each sort must give the
    /// reference order and flip that column's direction.
    static void ExpectClicksAsReference(std::mt19937& random, TViewPop& pop,
                                        const std::string& what) {
        CurrentViewPop = &pop;
        std::vector<uint8_t> down(4 + size_t(TraitCount()), 0);
        for (int click = 0; click < 40; ++click) {
            const int column = int(random() % down.size());
            const std::vector<TVPIndItem> expected = ReferenceClick(pop, column, down[column]);
            pop.SortList(column);
            down[size_t(column)] ^= 1;
            ASSERT_EQ(pop.IndList.Items.size(), expected.size()) << what;
            for (size_t i = 0; i < expected.size(); ++i) {
                ASSERT_EQ(pop.IndList.Items[i].VPI, expected[i].VPI)
                    << what << ", click " << click << " on column " << column << ", row " << i;
                ASSERT_EQ(pop.IndList.Items[i].PrevPos, expected[i].PrevPos) << what;
            }
            const uint8_t actual =
                column < 4 ? pop.SortDown[column] : pop.TraitSortDown[size_t(column - 4)];
            ASSERT_EQ(actual, down[size_t(column)]) << what << ", column " << column;
        }
    }
};

TEST_F(ListSortPopTest, EveryColumnSortsAsTheComparisonDid) {
    std::mt19937 random(29);
    struct Shape {
        const char* what;
        std::function<std::string(int)> name;
        bool numeric;
    };
    std::mt19937 names(5);
    // Names with long shared beginnings, in an order unrelated to the pedigree's.
    // Enough members for the byte passes of large sorts, in the base population and in the
    // sub-population.
    constexpr int Individuals = 4000;
    std::vector<int> shuffled(Individuals);
    std::iota(shuffled.begin(), shuffled.end(), 0);
    std::shuffle(shuffled.begin(), shuffled.end(), names);
    const Shape shapes[] = {
        {"names like I473", [](int i) { return "I" + std::to_string(i); }, false},
        {"long names",
         [&](int i) {
             return "Breeding line 00" + std::to_string(shuffled[size_t(i)] % 50) + "_" +
                    std::string(size_t(shuffled[size_t(i)] % 3), 'x') + std::to_string(i);
         },
         false},
        {"numeric names",
         [&](int i) { return std::to_string((shuffled[size_t(i)] * 7919) % 100003 - 5000); }, true},
    };
    for (const Shape& shape : shapes) {
        ClearData();
        BuildRandom(random, Individuals, shape.name);
        ASSERT_EQ(NamesNumeric, shape.numeric) << shape.what;
        TViewPop& base = CreateRootPop(*PopTree.AddRoot("Pop"));
        ExpectClicksAsReference(random, base, std::string(shape.what) + ", base population");
        // A sub-population: members that are not every individual, and parents outside it.
        std::vector<int32_t> some;
        for (int g = 0; g < IndivCount(); ++g)
            if (random() % 3 == 0) some.push_back(g);
        TViewPop& sub = base.Node->AddChild("Sub")->MakePopulation(-1);
        sub.AddVPInds(some);
        ExpectClicksAsReference(random, sub, std::string(shape.what) + ", sub-population");
    }
}

} // namespace
