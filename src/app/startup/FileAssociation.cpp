/*
 * Registers the project glob with the user's freedesktop MIME and application databases.
 * RegisterFileAssociation gathers rival claims from every globs2 file, reads the weight in the
 * installed package, and lets DecideGlob pick a weight or none, asking through Dialogs only while
 * AskAssociate holds. It then rebuilds the package and the desktop entry from bundled resources.
 * Each file is written only when its text differs, and the matching database helper runs for what
 * was written.
 */
#include "app/startup/FileAssociation.h"

#include "app/startup/ProgramDirs.h"
#include "data/DataStore.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "platform/XdgDirs.h"
#include "platform/qt/QtFont.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <system_error>
#include <utility>

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace fs = std::filesystem;

// This flag is shared across runs. An answer other than Yes or No clears it, after which a
// stronger rival is no longer asked about.
bool AskAssociate = false;

namespace {

// "*.abx", and how our glob's line in the package starts.
std::string ProjectGlob() {
    return "*" + ProjectExt;
}
// This is a prefix only, so it finds the line whether or not a weight follows the pattern.
std::string GlobLineStart() {
    return "<glob pattern=\"" + ProjectGlob() + "\"";
}

// Empty fields are kept: "a::b" gives "a", "", "b", and a trailing separator gives a final empty
// field.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

// A glob weight: an integer from 0 to 100.
std::optional<int> GlobWeight(std::string_view text) {
    int32_t weight = 0;
    // Text that is not an integer, or that lies outside 0 to 100, gives none.
    if (!TryStrToInt(text, weight) || weight < 0 || weight > 100) return std::nullopt;
    return weight;
}

// The text with each line (without its LF) passed through `edit`, which gives the line to
// write in its place, or none to drop it.
std::string EditLines(const std::string& text,
                      const std::function<std::optional<std::string>(const std::string&)>& edit) {
    std::string result;
    // A last line without an LF is written without one. A text ending in LF gives no extra empty
    // line, since the loop stops at the end. A dropped line loses its LF too.
    for (size_t start = 0; start < text.size();) {
        const size_t lf = text.find('\n', start);
        const size_t end = lf == std::string::npos ? text.size() : lf;
        const std::optional<std::string> line = edit(text.substr(start, end - start));
        if (line) result += *line + (lf == std::string::npos ? "" : "\n");
        start = end + 1;
    }
    return result;
}

} // namespace

// Reads globs2 lines of the form weight:type:pattern with optional comma-separated flags. It skips
// comments, short lines, empty types and bad weights, and returns each other type that claims our
// glob.
std::vector<TGlobClaim> RivalClaims(const std::string& globs2) {
    std::vector<TGlobClaim> claims;
    std::set<std::pair<std::string, std::string>> seen; // type and pattern
    for (const std::string& line : SplitLines(globs2)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = SplitAt(line, ':');
        if (fields.size() < 3 || fields[1].empty()) continue;
        const std::optional<int> weight = GlobWeight(fields[0]);
        if (!weight) continue;
        const std::string& type = fields[1];
        const std::string& pattern = fields[2];
        // update-mime-database writes a glob with flags once more without them, for readers
        // that know no flags; that copy is no claim of its own.
        if (!seen.insert({type, pattern}).second) continue;
        const std::vector<std::string> flags =
            fields.size() > 3 ? SplitAt(fields[3], ',') : std::vector<std::string>();
        // Without a "cs" flag the pattern is compared ignoring case, so "*.ABX" counts as a claim
        // too.
        const bool caseSensitive = std::find(flags.begin(), flags.end(), "cs") != flags.end();
        const bool matches =
            caseSensitive ? pattern == ProjectGlob() : SameText(pattern, ProjectGlob());
        if (matches && type != ProjectMimeType) claims.push_back({*weight, type});
    }
    return claims;
}

std::optional<TGlobClaim> StrongestClaim(const std::vector<TGlobClaim>& claims) {
    std::optional<TGlobClaim> strongest;
    // Only a strictly greater weight replaces the kept claim, so among equal weights the first one
    // found is kept. The user's own database is read before the system's.
    for (const TGlobClaim& claim : claims)
        if (!strongest || claim.Weight > strongest->Weight) strongest = claim;
    return strongest;
}

// Takes the first glob whose pattern equals ours exactly, inside a mime-type element of
// ProjectMimeType. A glob without a weight counts as 50. A glob with a bad weight leaves the
// search open for a later glob.
std::optional<int> PackageGlobWeight(const std::string& packageXml) {
    QXmlStreamReader xml(QByteArray::fromStdString(packageXml));
    std::optional<int> weight;
    bool inOurType = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"mime-type") inOurType = false;
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"mime-type")
            inOurType = attributes.value("type") == QLatin1String(ProjectMimeType);
        else if (xml.name() == u"glob" && inOurType && !weight &&
                 attributes.value("pattern").toString().toStdString() == ProjectGlob())
            weight = attributes.hasAttribute("weight")
                         ? GlobWeight(attributes.value("weight").toString().toStdString())
                         : 50;
    }
    // A parse error discards any weight already found, so a damaged package counts as having none.
    if (xml.hasError()) return std::nullopt;
    return weight;
}

// Examples: with no rival the weight is at least 50 (ours 30 gives 50, ours 70 stays 70). Ours 70
// beats a rival of 60. Against a rival of 60 that ours does not beat, Yes gives 61, and against a
// rival of 100 it gives 100. None removes our glob line.
std::optional<int> DecideGlob(const std::optional<TGlobClaim>& rival, std::optional<int> ours,
                              bool& askAssociate, const std::function<TAnswer()>& ask) {
    if (!rival) return std::max(50, ours.value_or(50));
    if (ours && *ours > rival->Weight) return ours;
    if (!askAssociate) return std::nullopt;
    switch (ask()) {
    case TAnswer::Yes:
        return std::min(rival->Weight + 1, 100);
    case TAnswer::No:
        return std::nullopt;
    default:
        askAssociate = false;
        return std::nullopt;
    }
}

std::string AssociationQuestion(const std::string& currentType) {
    return "Extension " + ProjectExt + " is currently associated with files of type " +
           currentType + ";\ndo you want to associate it with Arbolux ?\n" +
           "(this will cause Arbolux to open a file when you double-click it)\n\n" +
           "Choose 'No to All' to suppress this message in the future";
}

std::string DesktopExecValue(const std::string& programPath) {
    std::string quoted = "\"";
    for (char c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return value + " %f";
}

// Control characters and invalid UTF-8 are refused, since DesktopExecValue escapes neither of
// them.
bool FitsDesktopEntry(const std::string& programPath) {
    for (unsigned char c : programPath)
        if (c < 0x20 || c == 0x7F) return false;
    return QByteArrayView(programPath.data(), qsizetype(programPath.size())).isValidUtf8();
}

// Only lines containing the glob's start change. With a weight, everything from the glob's start
// on is replaced by the glob with that weight, keeping the indentation. With none, the line is
// dropped.
std::string PackageText(const std::string& installedPackage, std::optional<int> weight) {
    return EditLines(installedPackage, [&](const std::string& line) -> std::optional<std::string> {
        const size_t at = line.find(GlobLineStart());
        if (at == std::string::npos) return line;
        if (!weight) return std::nullopt;
        return line.substr(0, at) + GlobLineStart() + " weight=\"" + IntToStr(*weight) + "\"/>";
    });
}

std::string DesktopEntryText(const std::string& installedEntry, const std::string& exec) {
    return EditLines(installedEntry, [&](const std::string& line) -> std::optional<std::string> {
        // Every line that begins with "Exec=" is replaced.
        return line.rfind("Exec=", 0) == 0 ? "Exec=" + exec : line;
    });
}

std::string InstalledDataText(const std::string& name) {
    QFile file(":/arbolux/" + QString::fromStdString(name));
    // A missing resource throws, and RegisterFileAssociation does not catch it.
    if (!file.open(QIODevice::ReadOnly)) throw Exception("The program lacks its resource " + name);
    return file.readAll().toStdString();
}

TFileAssociation::TFileAssociation(TDialogs& dialogs)
    : ProgramPath(ProgramFile(FileNameBytes(QCoreApplication::applicationFilePath()))),
      Dialogs(dialogs) {}

void TFileAssociation::RegisterFileAssociation() {
    const std::string home = XdgDataHome();
    // Without a data home, or with a program path that does not fit a desktop entry, nothing is
    // read or written.
    if (home.empty() || !FitsDesktopEntry(ProgramPath)) return;
    const std::string mime = home + "mime";
    const std::string package = mime + "/packages/arbolux.xml";
    const std::string applications = home + "applications";

    // Who else claims the extension: every globs2 of the user's and the system's databases.
    std::vector<TGlobClaim> claims;
    std::vector<std::string> folders{home};
    for (const std::string& dir : XdgDataDirs())
        folders.push_back(dir);
    for (const std::string& dir : folders) {
        std::string globs2;
        if (!ReadRegularFile(dir + "mime/globs2", globs2)) continue;
        const std::vector<TGlobClaim> found = RivalClaims(globs2);
        claims.insert(claims.end(), found.begin(), found.end());
    }
    const std::optional<TGlobClaim> rival = StrongestClaim(claims);
    std::string current;
    // When the package cannot be read, ours is none; DecideGlob then gives 50 if there is no
    // rival, and otherwise ours cannot beat one.
    const std::optional<int> ours =
        ReadRegularFile(package, current) ? PackageGlobWeight(current) : std::nullopt;
    const std::optional<int> weight = DecideGlob(rival, ours, AskAssociate, [&] {
        // This runs only after DecideGlob has found that a rival exists, so rival is set here.
        return Dialogs.Confirm(AssociationQuestion(rival->Type), TButtons::YesNoNoToAll);
    });

    const bool packageWritten =
        WriteIfChanged(package, PackageText(InstalledDataText("arbolux.xml"), weight));
    const bool entryWritten = WriteIfChanged(
        applications + "/arbolux.desktop",
        DesktopEntryText(InstalledDataText("arbolux.desktop"), DesktopExecValue(ProgramPath)));
    // The MIME helper also runs when mime.cache is missing, so a database that was never built
    // gets built.
    if (packageWritten || !FileExists(mime + "/mime.cache"))
        RunHelper("update-mime-database", mime);
    if (entryWritten) RunHelper("update-desktop-database", applications);
}

bool TFileAssociation::WriteIfChanged(const std::string& path, const std::string& text) {
    std::string old;
    // An unchanged file is neither written nor reported as written.
    if (ReadRegularFile(path, old) && old == text) return false;
    const std::string dir = ExtractFilePath(path);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Errors from create_directories are judged only by whether the folder exists afterwards.
    if (!fs::is_directory(dir, ec)) return false; // a folder that cannot be made: skipped
    try {
        WriteFileAtomically(path, [&](std::ostream& out) { return bool(out << text); });
    } catch (const EFileError& e) {
        // Only EFileError is caught; its message is shown and the file counts as not written.
        Dialogs.ShowMessage(e.what());
        return false;
    }
    return true;
}

void TFileAssociation::RunHelper(const char* name, const std::string& folder) const {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) return;
    // A program with its argument list, never through a shell; whatever it says is dropped.
    QProcess helper;
    helper.setProgram(program);
    helper.setArguments({FileNameText(folder)});
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start();
    // The same timeout bounds the start, the run and the wait after kill.
    const int timeout = int(HelperTimeout.count());
    if (!helper.waitForStarted(timeout)) return;
    if (!helper.waitForFinished(timeout)) {
        helper.kill();
        helper.waitForFinished(timeout);
    }
}
