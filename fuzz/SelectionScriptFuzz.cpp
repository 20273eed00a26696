// TSelectionScript::Read and TSelScriptLine::Parse on any lines, against a small
// population: the base population of the sample data set and a sub-population of it.
// Every line that parses names members of the origin; a script that reads whole replays on
// the origin without a failure and reads back as it is written.
//
// The first byte chooses the origin: no origin, the base population or the sub-population.
// The rest are the lines; a "SelLines" block is read at every line.

#include "FuzzSupport.h"
#include "SampleDataSet.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/SelectionScript.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Exception.h"

#include <algorithm>

namespace {

TViewPop* Base = nullptr;
TViewPop* Sub = nullptr;

bool IsDefault(const TSelScriptLine& line) {
    return line == TSelScriptLine();
}

bool Member(int g, const TViewPop* origin) {
    return g >= 0 && g < IndivCount() && (!origin || origin->ContainsIndiv(g));
}

// A parsed line names only members of the origin, as many as it says.
void RequireParsedLine(const TSelScriptLine& line, const TViewPop* origin) {
    if (line.N < 0) {
        Require(line.N == -1 && line.Inds.empty(), "a select-all line unsound");
    } else if (line.N > 0) {
        Require(int(line.Inds.size()) == line.N, "a list line of the wrong length");
        for (int32_t g : line.Inds)
            Require(Member(g, origin), "a listed individual outside the origin");
    } else {
        Require(Member(line.BaseInd, origin), "a rule whose base is outside the origin");
    }
    line.GetText(true);
}

void ReadBlockAt(int start, const TStringList& list, const TViewPop* origin) {
    TSelectionScript script;
    int index = start;
    bool ok;
    try {
        ok = script.Read(index, list, origin);
    } catch (const EConvertError&) {
        return; // a count that is no integer
    }
    Require(index >= start && index < int(list.size()), "the line index left the block");
    if (!ok) return;
    Require(script.Count() == index - start, "a block of another length than its lines");
    for (const TSelScriptLine& line : script.Lines)
        RequireParsedLine(line, origin);
    TViewPop& target = origin ? const_cast<TViewPop&>(*origin) : *Base;
    Require(script.Apply(target), "a script that read whole failed to replay");
    target.ClearSelection();

    TStringList written;
    script.Write(false, written);
    TSelectionScript back;
    int head = 0;
    Require(back.Read(head, written, origin), "a written script does not read back");
    Require(back.Count() == script.Count(), "a written script reads back shorter");
    for (int k = 0; k < script.Count(); ++k)
        Require(back.Lines[size_t(k)] == script.Lines[size_t(k)],
                "a written line reads back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzTarget();
    InstallPopulationHooks();
    LoadSampleDataSet();
    Base = &CreateRootPop(*PopTree.AddRoot("Pop"));
    Sub = &Base->Node->AddChild("Sub")->MakePopulation(-1);
    Sub->AddVPInds({FindIndiv("A"), FindIndiv("C"), FindIndiv("E"), FindIndiv("Q R")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const TViewPop* origins[] = {nullptr, Base, Sub};
    const TViewPop* origin = origins[data[0] % 3];
    const TStringList list = SplitLines(InputText(data + 1, size - 1));
    for (int i = 0; i < int(list.size()); ++i) {
        TSelScriptLine line;
        if (line.Parse(i, list, origin))
            RequireParsedLine(line, origin);
        else
            Require(IsDefault(line), "a line that failed to parse kept values");
        ReadBlockAt(i, list, origin);
    }
    return 0;
}
