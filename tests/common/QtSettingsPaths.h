#pragma once

/// Makes Qt's settings of the user scope (QSettings::UserScope, native and INI format) live in
/// the configuration folder XDG_CONFIG_HOME names now. Qt reads that folder once per process,
/// at its first QSettings of a scope; a test that moves the folder calls this, as the test
/// main does before every test, so that Qt then chooses as a process started there would.
void SettingsFollowConfigHome();
