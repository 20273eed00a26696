#pragma once

#include <string_view>

#include <QIcon>
#include <QString>

class TMainActions;

/// Gives every action of the main window its own icon: the icon theme's where a
/// freedesktop icon name fits the command (with the drawn icon as the fallback when the
/// theme has none), the drawn icon otherwise. The drawn icons are built from a few
/// pictures (folder, disk, page, list, pedigree, sub-population tree, view tab, sliders,
/// colour swatches, ...) with a badge (plus, cross, pencil, arrow, star, copy, disk,
/// pointer) that tells the commands on one picture apart.
void SetActionIcons(TMainActions& actions);

/// The freedesktop icon name of the action, or an empty text when none fits.
QString ActionThemeIconName(std::string_view actionName);

/// The drawn icon of the action; a null icon for a name that is not an action's.
QIcon DrawnActionIcon(std::string_view actionName);
