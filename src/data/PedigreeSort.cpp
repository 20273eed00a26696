#include "data/PedigreeSort.h"

#include "data/DataStore.h"
#include "data/ReservedWords.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

bool ParentMissing(const std::string& parent) {
    return parent.empty() || parent[0] == ';';
}

std::vector<TInd> ReadRecords(const TStringList& lines) {
    std::vector<TInd> records(lines.size());
    int line = 0;
    for (TInd& rec : records) {
        int pos = 1;
        SkipBlanksInList(line, pos, lines);
        NextToken(line, pos, rec.Name, lines);
        NextToken(line, pos, rec.Parent1, lines);
        NextToken(line, pos, rec.Parent2, lines);
        rec.LineIndex = line;
        if (ParentMissing(rec.Parent1) || ParentMissing(rec.Parent2))
            throw Exception("Parent(s) missing for individual " + Excerpt(rec.Name));
        ++line;
    }
    return records;
}

void CheckParentTexts(const std::vector<TInd>& records) {
    for (const TInd& rec : records)
        if (rec.Parent1 == rec.Name || rec.Parent2 == rec.Name)
            throw Exception("Individual '" + Excerpt(rec.Name) + " is it's own parent!");
    for (const TInd& rec : records)
        if (IsCrossTypeIndicator(rec.Parent1))
            throw Exception("First parent of individual " + Excerpt(rec.Name) +
                            " is a cross type indicator");
}

// A parent 2 text that needs no placed individual.
bool FreeParent2(std::string_view text) {
    return IsCrossTypeIndicator(text) || IsUnknownSymbol(text);
}

// The placement of the records. The queue always holds the unplaced records in line order,
// rotated to begin just after the record placed last; so the next record placed is the
// first placeable one at or after that point, wrapping around. A record becomes placeable
// once every parent text it needs names a placed record, and stays so: the placeable
// records wait in an ordered set, and each placement wakes the records that wait for its
// name. This gives the queue's order in O(n log n).
class TPlacement {
public:
    explicit TPlacement(const std::vector<TInd>& records)
        : Records(records), Unmet(records.size(), 0), Placed(records.size(), false) {
        Waiting.reserve(records.size());
        PlacedNames.reserve(records.size());
        for (int r = 0; r < int(records.size()); ++r) {
            const TInd& rec = records[size_t(r)];
            if (!IsUnknownSymbol(rec.Parent1)) Wait(r, rec.Parent1);
            if (!FreeParent2(rec.Parent2) && rec.Parent2 != rec.Parent1) Wait(r, rec.Parent2);
            if (Unmet[size_t(r)] == 0) Ready.insert(r);
        }
    }

    /// Places records while one is placeable; returns their indices in placed order.
    std::vector<int> Run() {
        std::vector<int> order;
        order.reserve(Records.size());
        while (!Ready.empty()) {
            auto it = Ready.lower_bound(Cursor);
            if (it == Ready.end()) it = Ready.begin();
            int r = *it;
            Ready.erase(it);
            order.push_back(r);
            Placed[size_t(r)] = true;
            Cursor = r + 1;
            std::string_view name = Records[size_t(r)].Name;
            if (PlacedNames.insert(name).second) Wake(name);
        }
        return order;
    }

    /// The unplaced records in queue order.
    std::vector<TInd> Queue() const {
        std::vector<TInd> queue;
        const size_t n = Records.size();
        for (size_t k = 0; k < n; ++k) {
            size_t r = (size_t(Cursor) + k) % n;
            if (!Placed[r]) queue.push_back(Records[r]);
        }
        return queue;
    }

private:
    void Wait(int r, std::string_view parent) {
        Waiting[parent].push_back(r);
        ++Unmet[size_t(r)];
    }

    void Wake(std::string_view name) {
        auto w = Waiting.find(name);
        if (w == Waiting.end()) return;
        for (int r : w->second)
            if (--Unmet[size_t(r)] == 0) Ready.insert(r);
        Waiting.erase(w);
    }

    const std::vector<TInd>& Records;
    std::vector<int> Unmet;
    std::vector<bool> Placed;
    std::set<int> Ready;
    std::unordered_map<std::string_view, std::vector<int>> Waiting;
    std::unordered_set<std::string_view> PlacedNames;
    int Cursor = 0;
};

// Raises the missing-parent message for the first record of the queue with a parent that
// is neither an unknown symbol nor any record's name.
void CheckParentsExist(const std::vector<TInd>& records, const std::vector<TInd>& queue) {
    std::unordered_set<std::string_view> names(records.size());
    for (const TInd& rec : records)
        names.insert(rec.Name);
    for (const TInd& rec : queue) {
        bool p1Known = IsUnknownSymbol(rec.Parent1) || names.count(rec.Parent1);
        bool p2Known = FreeParent2(rec.Parent2) || names.count(rec.Parent2);
        if (p1Known && p2Known) continue;
        throw Exception(Excerpt(p1Known ? rec.Parent2 : rec.Parent1) + " is listed as parent of " +
                        Excerpt(rec.Name) + ", but it does not occur in the population");
    }
}

} // namespace

void KeepCycleMembers(std::vector<TInd>& records) {
    // Peel off records whose name no remaining record references; the references a
    // removed record held are dropped with it, which may free further names.
    std::unordered_map<std::string_view, int> references;
    std::unordered_map<std::string_view, std::vector<size_t>> byName;
    for (size_t i = 0; i < records.size(); ++i) {
        ++references[records[i].Parent1];
        ++references[records[i].Parent2];
        byName[records[i].Name].push_back(i);
    }
    std::vector<bool> removed(records.size(), false);
    std::vector<std::string_view> freed;
    for (const auto& [name, members] : byName)
        if (!references.count(name)) freed.push_back(name);
    while (!freed.empty()) {
        std::string_view name = freed.back();
        freed.pop_back();
        auto members = byName.find(name);
        if (members == byName.end()) continue; // a parent text that is nobody's name
        for (size_t i : members->second) {
            if (removed[i]) continue;
            removed[i] = true;
            for (const std::string* parent : {&records[i].Parent1, &records[i].Parent2})
                if (--references[*parent] == 0) freed.push_back(*parent);
        }
    }
    std::vector<TInd> kept;
    for (size_t i = 0; i < records.size(); ++i)
        if (!removed[i]) kept.push_back(std::move(records[i]));
    records = std::move(kept);
}

std::string PedigreeErrorReportPath() {
    return DataDir + DataName + "_PedigreeErrors.txt";
}

void WritePedigreeErrorReport(const std::string& path, const std::vector<TInd>& records) {
    TStringList report = {
        "The following " + IntToStr(int64_t(records.size())) + " individuals could not be sorted;",
        "presumably because they are part of one or more circular pedigree references",
        "",
        "Name\tParent1\tParent2",
    };
    for (const TInd& rec : records)
        report.push_back(rec.Name + "\t" + rec.Parent1 + "\t" + rec.Parent2);
    SaveStringListToFile(path, report);
}

TStringList SortPedigree(TStringList lines) {
    const std::vector<TInd> records = ReadRecords(lines);
    CheckParentTexts(records);

    TPlacement placement(records);
    std::vector<int> order = placement.Run();
    if (order.size() < records.size()) {
        std::vector<TInd> queue = placement.Queue();
        CheckParentsExist(records, queue);
        KeepCycleMembers(queue);
        const std::string path = PedigreeErrorReportPath();
        std::string message = "Pedigree cannot be sorted, probably due to circular references" +
                              NewLine + "see file " + path;
        // The circular references are the cause; a report that cannot be written is told
        // after them.
        try {
            WritePedigreeErrorReport(path, queue);
        } catch (const EFileError& e) {
            message += NewLine + "The report could not be written: " + e.Message;
        }
        throw Exception(message);
    }

    TStringList sorted;
    sorted.reserve(order.size());
    for (int r : order)
        sorted.push_back(std::move(lines[size_t(records[size_t(r)].LineIndex)]));
    return sorted;
}
