/*
 * Writes a data file in which each semi-founder of the base population gets a new founder for its
 * unknown parent, and names those founders. WriteSFparentsDataFile walks the individuals in global
 * order and writes each semi-founder's new-parent line just before its own pedigree line. One
 * TNewParentNames remembers every name handed out for the file.
 */
#include "tools/SemiFounderParents.h"

#include "charts/ViewPop.h"
#include "data/DataFileWriter.h"
#include "data/DataStore.h"
#include "data/ReservedWords.h"

std::string NewParentPrefix(bool firstParentMissing) {
    if (MotherColumn != 0 && MotherColumn != 1) return "sfP_";
    // With MotherColumn 0 the first parent is the mother, so a missing first parent gives "sfM_";
    // with MotherColumn 1 it gives "sfF_".
    const bool motherMissing = firstParentMissing == (MotherColumn == 0);
    return motherMissing ? "sfM_" : "sfF_";
}

bool TNewParentNames::Taken(const std::string& name) const {
    // A reserved word would not read back as a name.
    return Base.IndexOfName(name) >= 0 || Given.count(name) > 0 || IsReservedWord(name);
}

std::string TNewParentNames::For(int i) {
    const TCrossing& x = *Indiv[size_t(i)].Crossing;
    std::string prefix = NewParentPrefix(x.Parent1 < 0);
    const std::string& own = Indiv[size_t(i)].Name;
    std::string name = prefix + own;
    // Each pass adds one "_" to the prefix and so makes a longer name; the loop ends because the
    // base population, the reserved words and Given are finite.
    while (Taken(name)) {
        prefix += '_';
        name = prefix + own;
    }
    Given.insert(name);
    return name;
}

bool IsSemiFounder(const TViewPop& base, int i) {
    const int vpi = base.IndexOfIndiv(i);
    return vpi >= 0 && base.IsVPSemiFounder(vpi);
}

bool HasSemiFounders(const TViewPop& base) {
    for (int v = 0; v < base.VPICount(); ++v)
        if (base.IsVPSemiFounder(v)) return true;
    return false;
}

int WriteSFparentsDataFile(TLineSink& lines, const TViewPop& base) {
    WriteHeaderBlock(lines, false);
    lines.Line("");
    lines.Line("PEDIGREE");
    lines.Line(PedigreeColumnsLine());
    TNewParentNames names(base);
    int added = 0;
    for (int i = 0; i < IndivCount() && lines.Good(); ++i) {
        if (!IsSemiFounder(base, i)) {
            lines.Line(PedigreeLine(i));
            continue;
        }
        const std::string parent = names.For(i);
        lines.Line(NewParentLine(parent));
        lines.Line(PedigreeLine(i, parent));
        ++added;
    }
    WriteMapBlock(lines, false);
    WriteAllelesBlock(lines, false);
    return added;
}
