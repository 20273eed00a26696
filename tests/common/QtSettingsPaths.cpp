#include "common/QtSettingsPaths.h"

#include "common/TestIsolation.h"

#include <QSettings>
#include <QStandardPaths>

void SettingsFollowConfigHome() {
    // Qt's own choice of the user scope's folder on this platform.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, config);
}

namespace {
[[maybe_unused]] const bool Registered = AddTestReset(TResetLayer::Qt, &SettingsFollowConfigHome);
} // namespace
