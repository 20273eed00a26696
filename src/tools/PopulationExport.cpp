/*
 * Streams one population's export file line by line through a TLineSink. WritePopulationExport
 * runs the sections in a fixed order, sharing one TExportColumns so that the locus columns of the
 * header, the data rows and the colour block match. The data-row and colour loops stop once the
 * sink fails. The stream overload reports the sink's state, and SavePopulationExport wraps that in
 * an atomic file write.
 */
#include "tools/PopulationExport.h"

#include "charts/PopTree.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "tools/ExportColumns.h"
#include "tools/ExportPopulation.h"

#include <ostream>
#include <vector>

namespace {

// A map position in cM: fixed, three decimals, "." whatever the locale.
std::string PositionText(double position) {
    return FloatToStrF(position, ffFixed, 18, 3);
}

// ";" and one TAB per column before the member names of the colour-code block, so that
// the names stand one column left of the first allele column of the data rows.
std::string ColorBlockIndent() {
    // With TraitCount() 2 the indent is ";" and six TABs, so "Name" stands in column 6, counting
    // the ";" column as 0.
    return ";" + std::string(size_t(TraitCount() + 4), '\t');
}

void WriteHead(TLineSink& lines, const TViewPop& source) {
    lines.Line(";\tArbolux export file");
    lines.Line(";");
    lines.Line(";\tSource data:");
    lines.Line(";\tArbolux project file: " + ProjectName + ProjectExt);
    lines.Line(";\tData file           : " + DataName + DataExt);
    lines.Line(";\t" + ExportSourceText(source));
    lines.Line(";");
}

void WriteColumnHeader(TLineSink& lines, const TExportColumns& columns) {
    // The leading ";" makes the header a comment while "PT" stands over the "1" of the data rows,
    // whose first field is empty.
    std::string line = ";\tPT\tName\t" + ParentLabel(0) + "\t" + ParentLabel(1);
    for (const TIndivDatum& trait : IndivDatum)
        line.append("\t").append(QuoteName(trait.Name));
    columns.AppendLocusCaptions(line);
    lines.Line(line);
}

// The parent columns of individual g: the quoted names of its parents that are exported,
// "-" for the others; a selfing repeats parent 1, the other one-parent types write their
// indicator.
void AppendParents(int g, const TViewPop& members, std::string& line) {
    auto parentText = [&](int32_t parent) {
        return parent >= 0 && members.ContainsIndiv(parent) ? QuoteName(Indiv[size_t(parent)].Name)
                                                            : DefaultUnknown;
    };
    std::string parent1 = DefaultUnknown, parent2 = DefaultUnknown;
    // Without a crossing both parent columns stay "-".
    if (const TCrossing* crossing = Indiv[size_t(g)].Crossing) {
        parent1 = parentText(crossing->Parent1);
        // Only the types strictly between ctSelfing and CrossTypeCount write an indicator; every
        // other type value takes the second column from the crossing's second parent.
        if (crossing->Type == ctSelfing)
            parent2 = parent1;
        else if (crossing->Type > ctSelfing && crossing->Type < CrossTypeCount)
            parent2 = CrossTypeIndicators[crossing->Type];
        else
            parent2 = parentText(crossing->Parent2);
    }
    line.append("\t").append(parent1).append("\t").append(parent2);
}

void WriteDataRows(TLineSink& lines, const TViewPop& members, const TExportColumns& columns) {
    std::string line;
    for (int32_t g : members.VPInd) {
        if (!lines.Good()) return;
        line = "\t1\t" + QuoteName(Indiv[size_t(g)].Name);
        AppendParents(g, members, line);
        columns.AppendIndiv(g, line);
        lines.Line(line);
    }
}

void WriteColorCodes(TLineSink& lines, const TViewPop& members, const TExportColumns& columns) {
    const std::string indent = ColorBlockIndent();
    lines.Line(";");
    lines.Line(";\tColor codes per allele in same order:");
    std::string line = indent + "Name";
    columns.AppendLocusCaptions(line);
    lines.Line(line);
    for (int32_t g : members.VPInd) {
        if (!lines.Good()) return;
        line = indent + QuoteName(Indiv[size_t(g)].Name);
        columns.AppendColorCodes(g, line);
        lines.Line(line);
    }
}

void WriteMap(TLineSink& lines) {
    lines.Line(";");
    lines.Line(";\tLinkage map:");
    for (const auto& group : LinkGrp) {
        lines.Line(";");
        lines.Line(";\tGROUP " + QuoteName(group->Name));
        for (const auto& locus : group->Loci)
            lines.Line(";\t" + QuoteName(locus->Name) + "\t" + PositionText(locus->Position));
        // A one-locus group gets a dummy locus 50 cM further on, numbered by Index + 1: position
        // 12.5 in the group of Index 0 gives ";\tdummy1\t62.500".
        if (group->nLoci() == 1)
            lines.Line(";\tdummy" + IntToStr(group->Index + 1) + "\t" +
                       PositionText(double(group->Loci[0]->Position) + 50));
    }
}

void WriteSemiFounders(TLineSink& lines, const TExportPopulation& exported) {
    lines.Line(";");
    lines.Line(";\tSemi-founders exported:");
    const TViewPop& members = exported.Members();
    for (int v : exported.SemiFounders())
        lines.Line(";\t" + Indiv[size_t(members.VPInd[size_t(v)])].Name);
    lines.Line(";\tTotal: " + IntToStr(int64_t(exported.SemiFounders().size())) + " semi-founders");
}

} // namespace

std::string ExportSourceText(const TViewPop& pop) {
    // A null Node skips this test and, with nothing to walk, gives "Data from subpopulation "
    // alone.
    if (pop.Node && !pop.Node->Parent()) return "Data of full population";
    std::vector<const TPopNode*> upwards;
    for (const TPopNode* node = pop.Node; node; node = node->Parent())
        upwards.push_back(node);
    std::string text = "Data from subpopulation ";
    // upwards runs from the node up to the root, so it is read backwards: root "All", child "A"
    // and grandchild "B" give "All -> A -> B".
    for (size_t k = upwards.size(); k-- > 0;) {
        text += upwards[k]->Text;
        if (k > 0) text += " -> ";
    }
    return text;
}

void WritePopulationExport(TLineSink& lines, const TExportPopulation& exported) {
    const TExportColumns columns;
    WriteHead(lines, exported.Source());
    WriteColumnHeader(lines, columns);
    WriteDataRows(lines, exported.Members(), columns);
    WriteColorCodes(lines, exported.Members(), columns);
    WriteMap(lines);
    if (exported.SemiFoundersRemain()) WriteSemiFounders(lines, exported);
}

bool WritePopulationExport(std::ostream& out, const TExportPopulation& exported) {
    TLineSink lines(out);
    WritePopulationExport(lines, exported);
    out.flush();
    return lines.Good();
}

void SavePopulationExport(const std::string& path, const TExportPopulation& exported) {
    // The lambda's bool tells WriteFileAtomically whether the whole export reached the stream.
    WriteFileAtomically(path,
                        [&](std::ostream& out) { return WritePopulationExport(out, exported); });
}
