#include "app/startup/UserSettings.h"

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/XdgDirs.h"
#include "platform/qt/QtFont.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <QByteArrayView>
#include <QSettings>

std::array<std::string, 5> MRUList;
bool StartMaximized = false;

namespace {

const QString MRUGroup = QStringLiteral("MRUlist");

enum class TFileState { Absent, Regular, Unreadable };

// What stands at the settings path, looked at without following a final link first and
// without opening anything but a regular file: a FIFO would block the start for good.
TFileState InspectSettingsFile(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TFileState::Absent : TFileState::Unreadable;
    if (S_ISLNK(st.st_mode) && stat(path.c_str(), &st) != 0) return TFileState::Unreadable;
    if (!S_ISREG(st.st_mode)) return TFileState::Unreadable;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return TFileState::Unreadable;
    close(fd);
    return TFileState::Regular;
}

QString EntryKey(int k) {
    return QString::number(k);
}

// A plain string: a value that QSettings reads as a text (not a list, a byte array, a
// number or an invalid value).
bool IsText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

// A flag as stored: the text "1" or "0"; none for anything else.
std::optional<bool> FlagValue(const QSettings& settings, const QString& name) {
    const QVariant value = settings.value(name);
    if (!IsText(value)) return std::nullopt;
    if (value.toString() == "1") return true;
    if (value.toString() == "0") return false;
    return std::nullopt;
}

QString FlagText(bool value) {
    return QString::fromStdString(ByteToStr(value ? 1 : 0));
}

// How many entries of the recent list are valid, in numeric order from "1": a key named
// "1", "2", ... with a text. `settings` is in the group.
int ValidEntries(const QSettings& settings) {
    int k = 1;
    while (k <= 5 && settings.contains(EntryKey(k)) && IsText(settings.value(EntryKey(k))))
        ++k;
    return k - 1;
}

// The five entries of the group as repaired: the valid ones, then empty texts.
std::array<QString, 5> RepairedEntries(const QSettings& settings) {
    std::array<QString, 5> entries;
    const int valid = ValidEntries(settings);
    for (int k = 1; k <= valid; ++k)
        entries[size_t(k - 1)] = settings.value(EntryKey(k)).toString();
    return entries;
}

// A recent path as stored: Qt keeps INI text as UTF-8, so a path whose bytes are not UTF-8
// would come back as another path; it is stored as a free entry instead.
QString StoredPath(const std::string& path) {
    if (!QByteArrayView(path.data(), qsizetype(path.size())).isValidUtf8()) return QString();
    return QString::fromUtf8(path.data(), qsizetype(path.size()));
}

} // namespace

std::string ByteToStr(unsigned char value) {
    return IntToStr(value);
}

std::string SettingsFilePath() {
    const std::string config = XdgConfigHome();
    return config.empty() ? std::string() : config + "Arbolux/Arbolux.ini";
}

TUserSettings::TUserSettings(TDialogs& dialogs) : Dialogs(dialogs), FileAssociation(dialogs) {}

void TUserSettings::ReadRegistrySettings() {
    Said.clear();
    Access = TAccess::None;
    Path = SettingsFilePath();
    if (!Path.empty()) OpenSettingsFile();
    if (Access == TAccess::ReadWrite) RepairMRUList();
    AskAssociate = ReadRegBool("AskAssociate", true);
    StartMaximized = ReadRegBool("StartMaximized", false);
    FileAssociation.RegisterFileAssociation();
    WriteRegBool("AskAssociate", AskAssociate);
}

void TUserSettings::OpenSettingsFile() {
    const std::string cannotRead = "Cannot read the settings file " + Path +
                                   "; the settings of this session will not be saved";
    switch (InspectSettingsFile(Path)) {
    case TFileState::Absent:
        Access = TAccess::ReadWrite;
        return;
    case TFileState::Unreadable:
        Say(cannotRead);
        return;
    case TFileState::Regular:
        break;
    }
    QSettings::Status status = QSettings::NoError;
    {
        QSettings settings(FileNameText(Path), QSettings::IniFormat);
        settings.allKeys(); // a format error shows only once every section is parsed
        status = settings.status();
    }
    if (status == QSettings::NoError) {
        Access = TAccess::ReadWrite;
    } else if (status != QSettings::FormatError) {
        Say(cannotRead);
    } else if (!KeepDamagedCopy()) {
        // Qt's next save would drop the lines it could not read, and nobody would know.
        Access = TAccess::ReadOnly;
        Say("The settings file " + Path +
            " is damaged and could not be kept aside; it was left as it is and the settings "
            "of this session will not be saved");
    } else {
        Say("The settings file " + Path + " was damaged; it was kept as " + Path +
            ".damaged and the settings were repaired");
        RewriteDamagedFile();
    }
}

bool TUserSettings::KeepDamagedCopy() const {
    std::string bytes;
    if (!ReadRegularFile(Path, bytes)) return false;
    try {
        WriteFileAtomically(Path + ".damaged",
                            [&](std::ostream& out) { return bool(out << bytes); });
    } catch (const EFileError&) {
        return false;
    }
    return true;
}

void TUserSettings::RewriteDamagedFile() {
    // What could be read, repaired: the two flags and the five entries.
    QString askAssociate, startMaximized;
    std::array<QString, 5> entries;
    {
        QSettings damaged(FileNameText(Path), QSettings::IniFormat);
        askAssociate = FlagText(FlagValue(damaged, "AskAssociate").value_or(true));
        startMaximized = FlagText(FlagValue(damaged, "StartMaximized").value_or(false));
        damaged.beginGroup(MRUGroup);
        entries = RepairedEntries(damaged);
    }
    // QSettings keeps the first error it met, so after the damaged read a failed write would
    // not show. The file is emptied (through a link, keeping its mode) and written anew.
    const int fd = open(Path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Access = TAccess::ReadOnly;
        SayCannotWrite();
        return;
    }
    close(fd);
    Access = TAccess::ReadWrite;
    QSettings settings(FileNameText(Path), QSettings::IniFormat);
    settings.setValue("AskAssociate", askAssociate);
    settings.setValue("StartMaximized", startMaximized);
    settings.beginGroup(MRUGroup);
    for (int k = 1; k <= 5; ++k)
        settings.setValue(EntryKey(k), entries[size_t(k - 1)]);
    settings.endGroup();
    Finish(settings);
}

void TUserSettings::RepairMRUList() {
    QSettings settings(FileNameText(Path), QSettings::IniFormat);
    settings.beginGroup(MRUGroup);
    const int valid = ValidEntries(settings);
    // Every other key goes: other names, the entries from the first wrong one on, nested keys.
    for (const QString& key : settings.allKeys()) {
        bool kept = false;
        for (int k = 1; k <= valid; ++k)
            kept = kept || key == EntryKey(k);
        if (!kept) settings.remove(key);
    }
    for (int k = valid + 1; k <= 5; ++k)
        settings.setValue(EntryKey(k), QString());
    settings.endGroup();
    Finish(settings);
}

bool TUserSettings::ReadRegBool(const std::string& name, bool fallback) {
    if (Access == TAccess::None) return fallback;
    QSettings settings(FileNameText(Path), QSettings::IniFormat);
    const QString key = QString::fromStdString(name);
    if (const std::optional<bool> value = FlagValue(settings, key)) return *value;
    if (Access == TAccess::ReadWrite) {
        settings.remove(key);
        settings.setValue(key, FlagText(fallback));
        Finish(settings);
    }
    return fallback;
}

void TUserSettings::WriteRegBool(const std::string& name, bool value) {
    if (Access != TAccess::ReadWrite) return;
    QSettings settings(FileNameText(Path), QSettings::IniFormat);
    settings.setValue(QString::fromStdString(name), FlagText(value));
    Finish(settings);
}

void TUserSettings::LoadMRUList() {
    MRUList.fill("");
    if (Access == TAccess::None) return;
    QSettings settings(FileNameText(Path), QSettings::IniFormat);
    settings.beginGroup(MRUGroup);
    const std::array<QString, 5> entries = RepairedEntries(settings);
    for (size_t k = 0; k < entries.size(); ++k)
        MRUList[k] = entries[k].toUtf8().toStdString();
}

void TUserSettings::SaveMRUList() {
    if (Access != TAccess::ReadWrite) return;
    QSettings settings(FileNameText(Path), QSettings::IniFormat);
    settings.beginGroup(MRUGroup);
    for (int k = 1; k <= 5; ++k)
        settings.setValue(EntryKey(k), StoredPath(MRUList[size_t(k - 1)]));
    settings.endGroup();
    Finish(settings);
}

void TUserSettings::Finish(QSettings& settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError) SayCannotWrite();
}

void TUserSettings::SayCannotWrite() {
    Say("Cannot write the settings file " + Path);
}

void TUserSettings::Say(const std::string& message) {
    if (Said.insert(message).second) Dialogs.ShowMessage(message);
}
