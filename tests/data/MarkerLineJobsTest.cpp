// Lines handed to the marker-line jobs while memory runs out: a line that cannot be kept is
// left out whole, and every line kept is parsed for its own individual.

#include "data/MarkerLineJobs.h"

#include "common/MemoryCeiling.h"
#include "data/MarkerTesting.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <new>

TEST(MarkerLineJobs, ALineThatCannotBeKeptIsLeftOutWhole) {
    constexpr int N = 5000;
    std::vector<std::string> names;
    std::string text;
    for (int k = 0; k < N; ++k) {
        names.push_back("I" + std::to_string(k));
        text += names.back() + (k % 2 ? " b\n" : " a\n");
    }
    SetUpPedigree(names, 1);
    TLinkGrp& group = *LinkGrp[size_t(AddLinkGrp("g"))];
    group.Loci.push_back(std::make_unique<TLocus>(0, 0, "L", 0.0f));
    group.Loci[0]->AlleleNames = {"a", "b"};
    LocusCount = 1;
    TTempDir dir;
    bool failed = true;
    TInTextfile file(dir.Write("lines.txt", text), failed);
    ASSERT_FALSE(failed);

    TWorkerPool pool(1);
    TMarkerLineJobs jobs;
    jobs.UseWorkers(&pool);
    jobs.BeginAlleles(0, 0);
    // Now and then a line comes while no memory is left: it is kept when there is room for
    // it already, else refused.
    std::vector<bool> kept(N, true);
    for (int k = 0; k < N; ++k) {
        std::string_view line;
        ASSERT_EQ(file.NextLineItemInPlace(line), names[size_t(k)]);
        if (k % 3 != 1) {
            jobs.Add(file.Col, line, k, file);
            continue;
        }
        TMemoryCeiling ceiling(0);
        try {
            jobs.Add(file.Col, line, k, file);
        } catch (const std::bad_alloc&) {
            kept[size_t(k)] = false;
        }
    }
    jobs.Finish();
    jobs.UseWorkers(nullptr);
    const int refused = int(std::count(kept.begin(), kept.end(), false));
    EXPECT_GT(refused, 3);
    EXPECT_LT(refused, N / 3);
    const TLocus& locus = *group.Loci[0];
    for (int k = 0; k < N; ++k)
        ASSERT_EQ(locus.Alleles[size_t(k)], kept[size_t(k)] ? k % 2 : UnknownAllele) << k;
    ClearData();
}
