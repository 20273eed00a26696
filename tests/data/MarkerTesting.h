#pragma once

#include "common/TempDir.h"
#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/LinkageGroupReader.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <string>
#include <vector>

/// Empties the store and sets it up as the reader leaves it after the pedigree: the
/// default symbols, `ploidy` and `alleles` (NALLELES), and the founders `names` in order.
/// The marker readers can then be called directly.
inline void SetUpPedigree(const std::vector<std::string>& names, int ploidy = 2, int alleles = 0) {
    ClearData();
    UnknownSymbols = {DefaultUnknown};
    NullHomozSymbol = DefaultNullHomoz;
    ConfirmedNullSymbol = DefaultConfirmedNull;
    Ploidy = ploidy;
    NALLELES = alleles;
    Indiv.assign(names.size(), TIndiv());
    for (size_t i = 0; i < names.size(); ++i)
        NameIndiv(int(i), names[i]);
}

/// What reading linkage groups from a text gave: the error message ("" when none) and the
/// word the driver reads next from column 1 of the line left current.
struct TGroupsRead {
    std::string Error;
    std::string NextWord;
};

/// Writes `text` (linkage groups and what follows them) to a file in `dir` and reads its
/// groups into the set-up store as the data-file reader does: from the first keyword on,
/// one group after the other while the next word is LINKAGEGROUP or GROUP.
inline TGroupsRead ReadGroupsText(const TTempDir& dir, const std::string& text) {
    const std::string path = dir.Write("groups.txt", text);
    TDataFileRead read(path);
    bool failed = true;
    read.File = std::make_unique<TInTextfile>(path, failed);
    if (failed) return {"cannot open " + path, ""};
    read.File->ReadLine();
    HasFounderAlleles = false;
    TGroupsRead result;
    try {
        std::string word(read.File->LineStartWord());
        while (UpperEquals(word, "LINKAGEGROUP") || UpperEquals(word, "GROUP")) {
            ReadLinkageGroup(read);
            read.IsFirstGroup = false;
            word = read.File->LineStartWord();
        }
        result.NextWord = word;
    } catch (const Exception& e) {
        result.Error = e.Message;
    }
    return result;
}
