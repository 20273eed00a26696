#pragma once

#include "charts/PopNodeIndex.h"
#include "platform/StringList.h"

#include <string>
#include <vector>

class TPopNode;
class TProjectWindowSteps;
class TSelectionScript;
class TViewPop;

/// The three header lines of a project file as read.
struct TProjectHeader {
    int Version = 0;
    /// The data file's name as the DataFile line gives it.
    std::string DataFile;
    /// The number of founder alleles the view blocks' IBD colours were written for.
    int IBDAlleles = 0;
};

/// Checks the header lines and returns what they hold. Raises Exception with
/// "\"ArboluxFileVersion\" not found" (the first token is not 21 characters beginning with
/// "ArboluxFileVersion="), "Invalid ArboluxFileVersion number", "Project file saved by newer
/// version of Arbolux" (above ProjectFileVersion), "\"DataFile\" not found", "\"IBDAlleles\"
/// not found" (the keys compared exactly), and EConvertError for an IBDAlleles value that is
/// not an integer.
TProjectHeader ReadProjectHeader(const TStringList& lines);

/// Why a section yielded no population.
enum class TSkipReason {
    ScriptUnreadable,     ///< its "SelLines" block does not read against the origin
    OriginAbsent,         ///< no population has its origin's number
    NobodySelected,       ///< its script selects nobody in the origin
    NumberTaken,          ///< a population with its number exists already
    BaseScriptUnreadable, ///< the base section's script does not read: the root stays as made
};

struct TSkippedSection {
    std::string Name;
    TSkipReason Reason;
    friend bool operator==(const TSkippedSection&, const TSkippedSection&) = default;
};

/// "These populations could not be rebuilt from the data and were left out:", then the name
/// of each section on a line of its own (lines joined by LF).
std::string SkippedSectionsMessage(const std::vector<TSkippedSection>& skipped);

/// The one message of an open that did not read everything: when the file ended early, a
/// line that says so (EndedEarlyMessage), and when sections were left out, their list
/// (SkippedSectionsMessage) after it; empty when there is nothing to tell.
std::string ProjectOpenNotice(const std::vector<TSkippedSection>& skipped, bool endedEarly);

/// "The project file ends before its last line \"[FILE_END]\" and may have been cut
/// short: only what it holds was read, and saving the project replaces the file with that."
extern const char* const EndedEarlyMessage;

/// Reads the population sections of a project file into PopTree, whose root the reader
/// expects as StartProject made it. Each sub-population is rebuilt by replaying its script
/// on its origin, which an earlier section made; a section that yields no population is
/// passed over with its notes and views, and so is every section made from it.
class TProjectReader {
public:
    /// `alleles`: the file's IBDAlleles value. Indexes the tree as it is.
    TProjectReader(TProjectWindowSteps& steps, int alleles);

    /// Scans the lines from the fourth on: a line whose first token, upper-cased, is
    /// "[FILE_END]" ends the scan; one whose first token, upper-cased, is "[SUBPOP" is read
    /// by ReadData; every other line is skipped. The end of the lines ends the scan too: the
    /// file was cut short (EndedEarly), and it opens with the sections it holds. Raises
    /// whatever ReadData raises.
    void ReadSections(const TStringList& lines);

    /// Reads the section whose head is line `i` and leaves `i` on its "[SUBPOP_END]" line,
    /// or past the last line when the lines end in the section after its head, notes and
    /// current view: in a "[View" block (which is not read) or before "[SUBPOP_END]"
    /// (EndedEarly). Raises Exception with "ReadData: SUBPOP not found", "ReadData: invalid
    /// SUBPOP number" (outside 0 .. 2147483646), "ReadData: Name not found", "ReadData:
    /// Ordering not found", "ReadData: LastSub not found", "ReadData: Origin not found",
    /// "ReadData: NodeCount error" (a base section when the tree holds more than the root),
    /// "ReadData: Notes_End not found", "ReadData: SUBPOP_END not found" (the section ends
    /// at any other line, or runs to the end of a file whose last line is "[FILE_END]",
    /// which a count too large passed over), what ReadView raises, and EConvertError for a
    /// number that is not an integer.
    void ReadData(int& i, const TStringList& lines);

    /// Appends the view of a "[View" block (its lines up to "[View_end]", which is not in
    /// the block) to `pop`, reads its options with the file's IBDAlleles value and lays it
    /// out. Raises Exception "ReadView: View not found" when the block's first token is not
    /// "[View" or the view's name is empty or holds a double quote, and what
    /// ReadViewOptions raises.
    void ReadView(TViewPop& pop, const TStringList& block);

    /// The sections that yielded no population, in file order.
    const std::vector<TSkippedSection>& Skipped() const { return SkippedSections; }
    /// True when the lines ended before "[FILE_END]".
    bool EndedEarly() const { return LinesEnded; }

private:
    /// The keys of a section's head.
    struct TSectionHead {
        int Number = 0;
        std::string Name;
        int Ordering = 0, LastSub = 0, Flag = 0, Origin = -1;
    };
    /// Reads the head from line `i` to its "Origin" line, where `i` ends.
    TSectionHead ReadHead(int& i, const TStringList& lines);
    /// The node of the population a section with a script that read describes: the root
    /// for the base section, else a new node under the origin's with the members that the
    /// script selects there. Null, with the section listed among the skipped ones, when no
    /// population can be made.
    TPopNode* Rebuild(const TSectionHead& head, TPopNode* originNode,
                      const TSelectionScript& script);
    /// Reads the notes block at line `at` into `pop`, if there is one, and moves `at` to the
    /// next line that is not blank after it.
    void ReadNotes(int& at, const TStringList& lines, TViewPop* pop);
    /// Reads the "[View" blocks from line `at` on into `pop` and leaves `at` on the first
    /// line that is not blank after them (the line count when a block runs to the end).
    void ReadViews(int& at, const TStringList& lines, TViewPop* pop);

    TProjectWindowSteps& Steps;
    int Alleles;
    TPopNodeIndex Index;
    std::vector<TSkippedSection> SkippedSections;
    bool LinesEnded = false;
};
