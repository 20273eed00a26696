#pragma once

#include "common/ScopedEnv.h"
#include "common/TempDir.h"

#include <string>

#include <QProcessEnvironment>
#include <QStringList>

/// What a desktop tool printed and its exit code.
struct TToolRun {
    int ExitCode = -1;
    std::string Output;
};

/// A desktop of one test's own: while it exists HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and
/// XDG_DATA_DIRS (a private "system" folder, then /usr/share) point into a fresh temporary
/// directory, and Qt's settings follow the configuration folder (SettingsFollowConfigHome).
/// Folder texts end in "/".
class TPrivateDesktop {
public:
    TPrivateDesktop();

    /// Points XDG_CONFIG_HOME at a fresh folder, so that a table's rows each get a settings
    /// file of their own, and returns it.
    std::string NewConfig();
    /// The settings file in the configuration folder of now.
    std::string SettingsFile() const { return Config + "Arbolux/Arbolux.ini"; }
    /// The per-user MIME package and desktop entry.
    std::string Package() const { return Data + "mime/packages/arbolux.xml"; }
    std::string Entry() const { return Data + "applications/arbolux.desktop"; }

    /// The environment of the desktop's tools: this process's, with the folders above and
    /// XDG_CURRENT_DESKTOP=GNOME (with it xdg-mime asks GLib; a generic session asks `file`,
    /// which knows no extensions).
    QProcessEnvironment ToolEnvironment() const;

    /// Runs a tool found in PATH with its arguments in that environment; a missing tool
    /// fails the test with its name.
    TToolRun RunTool(const QString& tool, const QStringList& args) const;

    /// Compiles a MIME package into the private system folder's database.
    void InstallSystemPackage(const std::string& name, const std::string& xml) const;

    /// `xdg-mime query filetype` of a small text file named x.abx.
    std::string FileType() const;
    /// `xdg-mime query default` of the project type.
    std::string DefaultApplication() const;

    TTempDir Root;
    std::string Home, Config, Data, System;
    TScopedEnv Env;
};

/// A MIME package that claims a pattern for the type application/x-rival, a text type as
/// ours is, at `weight`; `caseSensitive` adds the glob's case-sensitive flag.
std::string RivalPackage(int weight, const std::string& pattern = "*.abx",
                         bool caseSensitive = false);
