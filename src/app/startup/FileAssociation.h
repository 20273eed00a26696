#pragma once

#include "app/dialogs/Dialogs.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The per-user registration of project files with the desktop: a shared-mime-info package
// for the type of ".abx" files and a desktop entry that opens them with this program, both
// under the XDG data folder. The texts and the decision about the extension are plain
// functions; TFileAssociation writes the files and runs the desktop's database helpers.

/// The MIME type of project files.
inline constexpr const char* ProjectMimeType = "application/x-arbolux-project";

/// Ask before taking over the project file type from another program: a setting of the
/// settings file (TUserSettings); false until read.
extern bool AskAssociate;

/// One claim on the project extension: a globs2 line's weight and type.
struct TGlobClaim {
    int Weight = 0;
    std::string Type;
    bool operator==(const TGlobClaim&) const = default;
};

/// The claims of other types than ours on "*.abx" in a globs2 text, the form that
/// update-mime-database writes: "weight:type:pattern[:flags]" lines. "#" lines, malformed
/// lines and a repeated type and pattern (the copy without flags that update-mime-database
/// adds for old readers) are skipped; the pattern's ASCII case counts only with the flag "cs".
std::vector<TGlobClaim> RivalClaims(const std::string& globs2);

/// The strongest claim: the highest weight, the first of equal ones; none without claims.
std::optional<TGlobClaim> StrongestClaim(const std::vector<TGlobClaim>& claims);

/// The weight of the "*.abx" glob of our type in a MIME package text; none when the
/// package has no such glob or cannot be parsed.
std::optional<int> PackageGlobWeight(const std::string& packageXml);

/// The weight our glob gets, or none (the package then carries no glob), from the
/// strongest rival claim, our glob as it stands and AskAssociate:
/// - no rival: 50, or our own weight when that is higher;
/// - our glob beats the rival: kept;
/// - otherwise, with `askAssociate`, `ask` puts the question: Yes gives the rival's weight
///   + 1 (at most 100), No none, any other answer none and `askAssociate` := false;
///   without `askAssociate` none, and nothing is asked.
std::optional<int> DecideGlob(const std::optional<TGlobClaim>& rival, std::optional<int> ours,
                              bool& askAssociate, const std::function<TAnswer()>& ask);

/// The question asked while `currentType` holds the extension.
std::string AssociationQuestion(const std::string& currentType);

/// The value of a desktop entry's Exec key that starts `programPath` on one file: the path
/// in double quotes (with `"`, `` ` ``, `$` and `\` escaped by a backslash), a blank and
/// %f; then every backslash doubled, as the entry's string escape wants, and "%" as "%%".
std::string DesktopExecValue(const std::string& programPath);

/// Whether a program path can stand in a desktop entry: UTF-8 without control characters.
bool FitsDesktopEntry(const std::string& programPath);

/// The MIME package: the installed package text with its glob line at `weight`, or
/// without it for none.
std::string PackageText(const std::string& installedPackage, std::optional<int> weight);

/// The desktop entry: the installed entry text with `exec` as the value of Exec.
std::string DesktopEntryText(const std::string& installedEntry, const std::string& exec);

/// The installed texts that the program carries as resources: "arbolux.xml" and
/// "arbolux.desktop".
std::string InstalledDataText(const std::string& name);

/// Registers the project type with the desktop for this user, at every start: the MIME
/// package $XDG_DATA_HOME/mime/packages/arbolux.xml and the desktop entry
/// $XDG_DATA_HOME/applications/arbolux.desktop. Each file is written only when its text
/// changed; a folder that cannot be made skips its file silently, a file that cannot be
/// written shows its file error. The helpers update-mime-database and
/// update-desktop-database then run on what changed.
class TFileAssociation {
public:
    explicit TFileAssociation(TDialogs& dialogs);

    /// Writes the package and the entry, asking first when another type holds the extension
    /// and AskAssociate is set (which No to All clears). Nothing without a data folder or
    /// when ProgramPath cannot stand in a desktop entry.
    void RegisterFileAssociation();

    /// The program that the desktop entry starts: this program's full path.
    std::string ProgramPath;
    /// How long a helper may run before it is killed.
    std::chrono::milliseconds HelperTimeout{10000};

private:
    bool WriteIfChanged(const std::string& path, const std::string& text);
    void RunHelper(const char* name, const std::string& folder) const;

    TDialogs& Dialogs;
};
