// The imputation pass against the plain way of imputing: founder by founder in global index
// order, every locus's possible alleles found afresh for every founder, so that each sees
// what was imputed before it. Both must give the same new data file and log, byte for byte.

#include "RandomImputationData.h"
#include "ToolFixture.h"
#include "data/DataFileWriter.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "tools/FounderImputation.h"

namespace {

class ImputationPassTest : public TToolTest {
protected:
    struct TOutput {
        std::string Data, Log;
    };

    // Founder by founder through the imputation of one founder.
    TOutput OneByOne(const TImputationInput& input) {
        TStringList log;
        if (Ploidy == 2 && LinkGrpCount() > 0)
            for (int i = 0; i < IndivCount(); ++i) {
                if (!IsSingleChildFounder(i)) continue;
                log.push_back("Founder: " + Indiv[size_t(i)].Name);
                ImputeFounderAlleles(i, input.AlleleText, input.Code, log);
            }
        const std::string path = Dir.File("one_by_one.txt");
        EXPECT_TRUE(WriteDataFile(path, false)) << LastWriteError();
        return {ReadFileBytes(path), log.empty() ? "" : JoinLines(log)};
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
        const std::string plainPath = Dir.File("plain.txt");
        ASSERT_TRUE(WriteDataFile(plainPath, false));
        const TOutput expected = OneByOne(input);

        ASSERT_TRUE(Read(input.Text));
        const TOutput actual = Pass(input);
        EXPECT_EQ(expected.Data, actual.Data);
        ASSERT_EQ(expected.Log, actual.Log);

        for (const std::string& line : SplitLines(expected.Log)) {
            founders += line.starts_with("Founder: ");
            errors += line.starts_with("error: ");
        }
        changedFiles += expected.Data != ReadFileBytes(plainPath);
        appendedNames += expected.Data.find("\t" + input.AlleleText + "\r\n") != std::string::npos;
    }
    EXPECT_GT(founders, 4000);
    EXPECT_GT(errors, 2000);
    EXPECT_GT(changedFiles, 300);
    EXPECT_GT(appendedNames, 250);
}
