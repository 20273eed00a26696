// Sorting the individuals list (TViewPop::SortList) of the base population by every column,
// on pedigrees as arbolux-gendata writes them (names like "I473", some "Line 5" in quotes,
// lines shuffled, a trait column of each type with missing values), of 100,000 and
// 1,000,000 individuals. Each cell is the median of several sorts in milliseconds, the
// first click (ascending, from the member order) and the second (descending, from the
// ascending order); the last column is the growth exponent from 100k to 1M. Goal: every
// sort of 1M members at most 400 ms; the exit status is 1 when one misses it.

#include "BenchFile.h"
#include "SyntheticPedigree.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr double GoalMs = 400;
const int Sizes[] = {100000, 1000000};

double Median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

/// The median times of the two clicks on `column`, each from the same order.
std::pair<double, double> TimeColumn(TViewPop& pop, int column) {
    std::vector<double> up, down;
    for (int k = 0; k < Runs; ++k) {
        pop.IndList.Reset(pop.VPICount());
        std::fill(std::begin(pop.SortDown), std::end(pop.SortDown), 0);
        std::fill(pop.TraitSortDown.begin(), pop.TraitSortDown.end(), 0);
        for (std::vector<double>* times : {&up, &down}) {
            const auto start = std::chrono::steady_clock::now();
            pop.SortList(column);
            times->push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    return {Median(up), Median(down)};
}

std::string ColumnName(int column) {
    static const char* const fixed[] = {"number", "name", "parent 1", "parent 2"};
    return column < 4 ? fixed[column] : "trait " + IndivDatum[size_t(column - 4)].Name;
}

} // namespace

int main() {
    InstallPopulationHooks();
    std::vector<std::vector<std::pair<double, double>>> times;
    std::vector<std::string> columns;
    for (int size : Sizes) {
        TSyntheticPedigree description;
        description.Individuals = size;
        description.Founders = size / 20;
        {
            TBenchFile file(SyntheticPedigreeText(description));
            ClearData();
            if (!ReadDataFile(file.Path)) throw std::runtime_error(LastReadError());
        }
        TViewPop& base = CreateRootPop(*PopTree.AddRoot("Bench"));
        CurrentViewPop = &base;
        times.emplace_back();
        columns.clear();
        for (int column = 0; column < 4 + TraitCount(); ++column) {
            times.back().push_back(TimeColumn(base, column));
            columns.push_back(ColumnName(column));
        }
        ClearData();
    }

    std::printf("Sorting the list of the base population, ms median of %d runs "
                "(ascending / descending)\n",
                Runs);
    std::printf("%-18s %20s %20s %9s\n", "column", "100,000", "1,000,000", "exponent");
    bool met = true;
    for (size_t c = 0; c < columns.size(); ++c) {
        const auto [small, large] = std::pair(times[0][c], times[1][c]);
        const double exponent =
            std::log((large.first + large.second) / (small.first + small.second)) /
            std::log(double(Sizes[1]) / Sizes[0]);
        const bool ok = large.first <= GoalMs && large.second <= GoalMs;
        met = met && ok;
        std::printf("%-18s %9.1f / %8.1f %9.1f / %8.1f %9.2f  %s\n", columns[c].c_str(),
                    small.first, small.second, large.first, large.second, exponent,
                    ok ? "met" : "MISSED");
    }
    return met ? 0 : 1;
}
