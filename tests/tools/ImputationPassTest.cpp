// The imputation pass against the plain way of imputing: founder by founder in global index
// order, every locus's possible alleles found afresh for every founder, so that each sees
// what was imputed before it. Both must give the same new data file and log, byte for byte.

#include "RandomImputationData.h"
#include "ToolFixture.h"
#include "data/DataFileWriter.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "tools/FounderImputation.h"

#include <sstream>

namespace {

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class ImputationPassTest : public TToolTest {
protected:
    struct TOutput {
        std::string Data, Log;
    };

    // What imputation changes: the allele and colour codes and the allele names of every
    // locus, so that both ways run on one read.
    struct TMarkers {
        std::vector<TMarkerArray> Alleles, Colors;
        std::vector<std::vector<std::string>> Names;
    };
    static TMarkers Save() {
        TMarkers m;
        for (const auto& group : LinkGrp)
            for (const auto& locus : group->Loci) {
                m.Alleles.push_back(locus->Alleles);
                m.Colors.push_back(locus->ColorCodes);
                m.Names.push_back(locus->AlleleNames);
            }
        return m;
    }
    static void Restore(const TMarkers& m) {
        size_t l = 0;
        for (const auto& group : LinkGrp)
            for (const auto& locus : group->Loci) {
                locus->Alleles = m.Alleles[l];
                locus->ColorCodes = m.Colors[l];
                locus->AlleleNames = m.Names[l];
                ++l;
            }
    }

    static std::string Written() {
        std::ostringstream out;
        EXPECT_TRUE(WriteDataFile(out, false)) << LastWriteError();
        return out.str();
    }

    // Founder by founder through the imputation of one founder.
    TOutput OneByOne(const TImputationInput& input) {
        TStringList log;
        if (Ploidy == 2 && LinkGrpCount() > 0)
            for (int i = 0; i < IndivCount(); ++i) {
                if (!IsSingleChildFounder(i)) continue;
                log.push_back("Founder: " + Indiv[size_t(i)].Name);
                ImputeFounderAlleles(i, input.AlleleText, input.Code, log);
            }
        return {Written(), log.empty() ? "" : JoinLines(log)};
    }

    // The tool's body, which saves the log beside the new file.
    TOutput Pass(const TImputationInput& input) {
        const std::string path = Dir.File("pass.txt"), logPath = Dir.File(ImputationLogName);
        DeleteFile(logPath);
        const TImputationResult result = ImputeToNewDataFile(path, input.AlleleText, input.Code);
        EXPECT_EQ("", result.WriteError);
        EXPECT_EQ("", result.LogError);
        return {ReadFileBytes(path), ReadFileBytes(logPath)};
    }
};

} // namespace

TEST_F(ImputationPassTest, GivesWhatImputingFounderByFounderGives) {
    // What the random files hold, so that the comparison cannot pass on empty work.
    int founders = 0, errors = 0, changedFiles = 0, appendedNames = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const TImputationInput input = RandomImputationInput(seed, 20 + int(seed % 7) * 15);
        ASSERT_TRUE(Read(input.Text));
        const std::string plain = Written();
        const TMarkers read = Save();
        const TOutput expected = OneByOne(input);
        Restore(read);
        const TOutput actual = Pass(input);
        EXPECT_EQ(expected.Data, actual.Data);
        ASSERT_EQ(expected.Log, actual.Log);

        for (const std::string& line : SplitLines(expected.Log)) {
            founders += line.starts_with("Founder: ");
            errors += line.starts_with("error: ");
        }
        changedFiles += expected.Data != plain;
        // An appended name ends its ALLELENAMES line; ALLELES lines end in a colour code.
        appendedNames += Count(expected.Data, "\t" + input.AlleleText + "\r\n") >
                         Count(plain, "\t" + input.AlleleText + "\r\n");
    }
    EXPECT_GT(founders, 4000);
    EXPECT_GT(errors, 2000);
    EXPECT_GT(changedFiles, 300);
    EXPECT_GT(appendedNames, 250);
}
