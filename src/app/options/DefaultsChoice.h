#pragma once

/// The items of the defaults dialog, by their index in its radio group.
enum class TDefaultsChoice {
    SaveAsDefaults = 0, ///< "Save current options as defaults"
    PresetDefaults = 1, ///< "Replace current options with pre-set defaults"
    SavedDefaults = 2,  ///< "Replace current options with saved defaults"
};
