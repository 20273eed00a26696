#include "data/PedigreeSort.h"

#include "data/DataStore.h"
#include "data/GroupedLists.h"
#include "data/IndexSet.h"
#include "data/ParallelWork.h"
#include "data/ReservedWords.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/WorkerPool.h"

#include <atomic>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace {

bool ParentMissing(std::string_view parent) {
    return parent.empty() || parent[0] == ';';
}

// A parent 2 text that needs no placed individual.
bool FreeParent2(std::string_view text) {
    return IsCrossTypeIndicator(text) || IsUnknownSymbol(text);
}

// What the parent texts of the lines say for the sort.
struct TParentTexts {
    /// Which parent texts each line waits for until a line of that name is placed: bit 0
    /// parent 1 (unless an unknown symbol), bit 1 parent 2 (unless an unknown symbol, an
    /// indicator or the parent 1 text).
    THugeVector<uint8_t> Waits;
    /// Every parent name a line waits for stands first on an earlier line: then the queue
    /// places the lines as they come.
    bool InOrder = true;
};

// Checks the parent texts of the lines, in parts side by side, raising for the first line
// without two parents, else for the first that names itself, else for the first with an
// indicator as parent 1.
TParentTexts CheckParentTexts(const TPedigreeLines& lines, const THugeVector<TLineNames>& names,
                              TWorkerPool& pool) {
    const size_t n = lines.size();
    TParentTexts texts;
    texts.Waits.resize(n);
    // The first line of each error, and whether in order, of each part.
    struct TPart {
        size_t Missing, OwnParent, Indicator;
        bool InOrder = true;
    };
    std::vector<TPart> parts(size_t(pool.Threads()) + 1, TPart{n, n, n});
    std::atomic<size_t> nextPart = 0;
    ForEachRange(pool, n, PedigreeLinesPerPart, [&](size_t first, size_t last) {
        TPart& part = parts[nextPart++];
        for (size_t k = first; k < last; ++k) {
            const TPedigreeLine& line = lines[k];
            const std::string_view p1 = line.Parent1(), p2 = line.Parent2();
            if (part.Missing == n && (ParentMissing(p1) || ParentMissing(p2))) part.Missing = k;
            if (part.OwnParent == n && (p1 == line.Name() || p2 == line.Name())) part.OwnParent = k;
            if (part.Indicator == n && IsCrossTypeIndicator(p1)) part.Indicator = k;
            const uint8_t waits =
                uint8_t((IsUnknownSymbol(p1) ? 0 : 1) | (FreeParent2(p2) || p2 == p1 ? 0 : 2));
            texts.Waits[k] = waits;
            const auto before = [&](int32_t name) { return name >= 0 && size_t(name) < k; };
            if ((waits & 1 && !before(names[k].Parent1)) ||
                (waits & 2 && !before(names[k].Parent2)))
                part.InOrder = false;
        }
    });
    size_t missing = n, ownParent = n, indicator = n;
    for (const TPart& part : parts) {
        missing = std::min(missing, part.Missing);
        ownParent = std::min(ownParent, part.OwnParent);
        indicator = std::min(indicator, part.Indicator);
        texts.InOrder = texts.InOrder && part.InOrder;
    }
    if (missing < n)
        throw Exception("Parent(s) missing for individual " + Excerpt(lines[missing].Name()));
    if (ownParent < n)
        throw Exception("Individual '" + Excerpt(lines[ownParent].Name()) + " is it's own parent!");
    if (indicator < n)
        throw Exception("First parent of individual " + Excerpt(lines[indicator].Name()) +
                        " is a cross type indicator");
    return texts;
}

// The placement of the lines. The queue always holds the unplaced lines in line order,
// rotated to begin just after the line placed last; so the next line placed is the first
// placeable one at or after that point, wrapping around. A line becomes placeable once
// every parent text it needs names a placed line, and stays so: the placeable lines wait
// in a set ordered by line, and each placement wakes the lines that wait for its name.
// Names are the numbers of TLineNames, so this takes time linear in the lines.
class TPlacement {
public:
    TPlacement(const THugeVector<TLineNames>& names, const THugeVector<uint8_t>& waits)
        : Names(names), Unmet(names.size(), 0), Ready(names.size()) {
        const size_t n = names.size();
        for (size_t line = 0; line < n && !Repeated; ++line)
            Repeated = Names[line].Name != int32_t(line);
        // Without repeated names each name is placed with its only line.
        if (Repeated) NamePlaced.assign(n, 0);
        for (size_t line = 0; line < n; ++line)
            Unmet[line] = uint8_t((waits[line] & 1) + (waits[line] >> 1));
        // The lines that wait for each name, by the first line of the name; a parent text
        // that is no line's name is waited for in vain.
        Waiters = GroupItems<int32_t>(n, [&](const auto& add) {
            for (size_t line = 0; line < n; ++line) {
                if (waits[line] & 1 && names[line].Parent1 >= 0)
                    add(size_t(names[line].Parent1), int32_t(line));
                if (waits[line] & 2 && names[line].Parent2 >= 0)
                    add(size_t(names[line].Parent2), int32_t(line));
            }
        });
        for (size_t line = 0; line < n; ++line)
            if (Unmet[line] == 0) Ready.Insert(line);
    }

    /// Places lines while one is placeable; returns them in placed order.
    THugeVector<int32_t> Run() {
        THugeVector<int32_t> order;
        order.reserve(Names.size());
        while (!Ready.Empty()) {
            int64_t next = Ready.NextFrom(Cursor);
            if (next < 0) next = Ready.NextFrom(0);
            const size_t line = size_t(next);
            Ready.Erase(line);
            order.push_back(int32_t(line));
            Cursor = line + 1;
            const size_t name = Repeated ? size_t(Names[line].Name) : line;
            if (Repeated) {
                if (NamePlaced[name]) continue;
                NamePlaced[name] = 1;
            }
            for (int32_t waiter : Waiters.Of(name))
                if (--Unmet[size_t(waiter)] == 0) Ready.Insert(size_t(waiter));
        }
        return order;
    }

    /// The unplaced lines in queue order.
    THugeVector<int32_t> Queue() const {
        THugeVector<int32_t> queue;
        const size_t n = Names.size();
        for (size_t k = 0; k < n; ++k) {
            const size_t line = (Cursor + k) % n;
            if (Unmet[line] > 0) queue.push_back(int32_t(line));
        }
        return queue;
    }

private:
    const THugeVector<TLineNames>& Names;
    /// Per line, the parent texts it still waits for; 0 once placeable (and placed).
    THugeVector<uint8_t> Unmet;
    THugeVector<uint8_t> NamePlaced;
    TGroupedLists<int32_t> Waiters;
    TIndexSet Ready;
    size_t Cursor = 0;
    bool Repeated = false;
};

// Raises the missing-parent message for the first line of the queue with a parent that is
// neither an unknown symbol nor any line's name.
void CheckParentsExist(const TPedigreeLines& lines, const THugeVector<TLineNames>& names,
                       const THugeVector<int32_t>& queue) {
    for (int32_t q : queue) {
        const TPedigreeLine& line = lines[size_t(q)];
        bool p1Known = IsUnknownSymbol(line.Parent1()) || names[size_t(q)].Parent1 >= 0;
        bool p2Known = FreeParent2(line.Parent2()) || names[size_t(q)].Parent2 >= 0;
        if (p1Known && p2Known) continue;
        throw Exception(Excerpt(p1Known ? line.Parent2() : line.Parent1()) +
                        " is listed as parent of " + Excerpt(line.Name()) +
                        ", but it does not occur in the population");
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

THugeVector<int32_t> PedigreeOrder(const TPedigreeLines& lines,
                                   const THugeVector<TLineNames>& names, TWorkerPool& pool) {
    const TParentTexts texts = CheckParentTexts(lines, names, pool);
    const THugeVector<uint8_t>& waits = texts.Waits;
    if (texts.InOrder) {
        THugeVector<int32_t> order(lines.size());
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    TPlacement placement(names, waits);
    THugeVector<int32_t> order = placement.Run();
    if (order.size() < lines.size()) {
        const THugeVector<int32_t> unplaced = placement.Queue();
        CheckParentsExist(lines, names, unplaced);
        std::vector<TInd> queue;
        for (int32_t q : unplaced) {
            const TPedigreeLine& line = lines[size_t(q)];
            queue.push_back({std::string(line.Name()), std::string(line.Parent1()),
                             std::string(line.Parent2()), q});
        }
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
    return order;
}

TStringList SortPedigree(TStringList lines) {
    TPedigreeLines read;
    for (const std::string& line : lines)
        read.emplace_back(line).ReadItems();
    TWorkerPool here(0);
    const THugeVector<int32_t> order =
        PedigreeOrder(read, ResolvePedigreeNames(read, here).Of, here);
    TStringList sorted;
    sorted.reserve(order.size());
    for (int32_t line : order)
        sorted.push_back(std::move(lines[size_t(line)]));
    return sorted;
}
