#pragma once

#include "app/startup/FileAssociation.h"

#include <array>
#include <set>
#include <string>

class QSettings;
class TDialogs;

// The per-user settings of the window mode, read at start-up and kept in memory while the
// program runs. The batch mode never touches them.

/// The recently used project files, most recent first; an empty text is a free entry.
extern std::array<std::string, 5> MRUList;
/// Kept valid among the settings; nothing acts on it.
extern bool StartMaximized;

/// The decimal text of a byte; so the flags are written "0" and "1".
std::string ByteToStr(unsigned char value);

/// The settings file, $XDG_CONFIG_HOME/Arbolux/Arbolux.ini (XdgConfigHome), beside
/// "Options.ini"; empty when there is no configuration folder.
std::string SettingsFilePath();

/// The settings file: the flags "AskAssociate" and "StartMaximized" at its top level
/// ([General]), the recent projects under [MRUlist] as "1" to "5"; every value a text.
/// Each routine opens the file on its own and syncs it at its end. The start-up read
/// decides for the session whether the file may be written: never over a file that could
/// not be read, and a damaged file only after it was copied aside. Each message about the
/// file comes at most once a session, and none stops the start.
class TUserSettings {
public:
    explicit TUserSettings(TDialogs& dialogs);

    /// The start-up read, which begins the session: the file's checks, the repair of
    /// [MRUlist] (after it the group holds exactly "1" to "5", all texts), the flags,
    /// RegisterFileAssociation, then AskAssociate stored again.
    void ReadRegistrySettings();

    /// A flag of the top level: "1" true, "0" false; anything else (or nothing) is replaced
    /// by `fallback`, which is returned.
    bool ReadRegBool(const std::string& name, bool fallback);

    /// Writes ByteToStr(`value`) under `name` at the top level.
    void WriteRegBool(const std::string& name, bool value);

    /// MRUList from [MRUlist]; all empty when the file could not be read.
    void LoadMRUList();

    /// MRUList into [MRUlist]. A path that is not UTF-8 is stored as an empty entry.
    void SaveMRUList();

    /// The file association that the start-up read renews.
    TFileAssociation& Association() { return FileAssociation; }

private:
    enum class TAccess { None, ReadOnly, ReadWrite };

    void OpenSettingsFile();
    bool KeepDamagedCopy() const;
    void RewriteDamagedFile();
    void RepairMRUList();
    void Finish(QSettings& settings);
    void SayCannotWrite();
    void Say(const std::string& message);

    TDialogs& Dialogs;
    TFileAssociation FileAssociation;
    std::string Path;
    TAccess Access = TAccess::None;
    std::set<std::string> Said;
};
