// Linked into the test programs of the data layer and above (an object library, so that its
// registration is always linked): before every test the data store is empty and its globals
// hold what they held before the first test, so that no test sees the data, directories or
// project names an earlier one left.

#include "common/TestIsolation.h"
#include "data/DataStore.h"

#include <string>

namespace {

/// The data store's globals that ClearData leaves as they are.
struct TDataGlobals {
    int32_t Ploidy, NALLELES, MotherColumn, NameWidth;
    uint8_t ColorCodeCount;
    bool NamesNumeric, HasFounderAlleles, ProjectSaved;
    std::string NullHomozSymbol, ConfirmedNullSymbol, PopulationName;
    std::string DataDir, DataName, DataExt, TempDir, ProgramDir, ProjectDir, ProjectName;
    TClearDataHooks Hooks;

    static TDataGlobals Now() {
        return {::Ploidy,
                ::NALLELES,
                ::MotherColumn,
                ::NameWidth,
                ::ColorCodeCount,
                ::NamesNumeric,
                ::HasFounderAlleles,
                ::ProjectSaved,
                ::NullHomozSymbol,
                ::ConfirmedNullSymbol,
                ::PopulationName,
                ::DataDir,
                ::DataName,
                ::DataExt,
                ::TempDir,
                ::ProgramDir,
                ::ProjectDir,
                ::ProjectName,
                ::ClearDataHooks};
    }

    void Restore() const {
        ::Ploidy = Ploidy;
        ::NALLELES = NALLELES;
        ::MotherColumn = MotherColumn;
        ::NameWidth = NameWidth;
        ::ColorCodeCount = ColorCodeCount;
        ::NamesNumeric = NamesNumeric;
        ::HasFounderAlleles = HasFounderAlleles;
        ::ProjectSaved = ProjectSaved;
        ::NullHomozSymbol = NullHomozSymbol;
        ::ConfirmedNullSymbol = ConfirmedNullSymbol;
        ::PopulationName = PopulationName;
        ::DataDir = DataDir;
        ::DataName = DataName;
        ::DataExt = DataExt;
        ::TempDir = TempDir;
        ::ProgramDir = ProgramDir;
        ::ProjectDir = ProjectDir;
        ::ProjectName = ProjectName;
        ::ClearDataHooks = Hooks;
    }
};

void ResetDataGlobals() {
    static const TDataGlobals before = TDataGlobals::Now();
    // Without a host (the platform's reset ran first) ClearData empties only the store; the
    // hooks of an earlier test free its populations.
    ClearData();
    before.Restore();
}

[[maybe_unused]] const bool Registered = AddTestReset(TResetLayer::Data, &ResetDataGlobals);

} // namespace
