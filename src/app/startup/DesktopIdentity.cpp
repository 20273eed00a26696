/*
 * Builds the program icon from two bundled resource pictures and registers it application-wide,
 * together with the desktop file name.
 */
#include "app/startup/DesktopIdentity.h"

#include <QGuiApplication>

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(":/arbolux/arbolux-48.png", QSize(48, 48));
    icon.addFile(":/arbolux/arbolux-256.png", QSize(256, 256));
    return icon;
}

void SetDesktopIdentity() {
    QGuiApplication::setDesktopFileName("arbolux");
    QGuiApplication::setWindowIcon(ProgramIcon());
}
