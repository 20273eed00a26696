#pragma once

#include <QIcon>

/// The program's icon, from its 48 and 256 pixel pictures.
QIcon ProgramIcon();

/// Tells the desktop who the window program is: the desktop file name "arbolux", so the
/// desktop matches the windows to the entry arbolux.desktop, and the window icon.
void SetDesktopIdentity();
