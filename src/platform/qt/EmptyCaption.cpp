#include "platform/qt/EmptyCaption.h"

#include <QGuiApplication>
#include <QWidget>

// The X11 part needs the xcb library and a Qt with X11.
#if defined(ARBOLUX_HAVE_XCB) && QT_CONFIG(xcb)
#define ARBOLUX_X11_NAMES 1
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace {

#ifdef ARBOLUX_X11_NAMES
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

/// Empties the names of the native window on X11; nothing on other platforms.
void EmptyX11Names(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}
#endif

} // namespace

void ShowEmptyCaption(QWidget& window) {
    // Qt shows the program's name for an empty title when it sets the title itself.
    if (!window.windowTitle().isEmpty()) window.setWindowTitle(QString());
#ifdef ARBOLUX_X11_NAMES
    if (window.isWindow() && window.testAttribute(Qt::WA_WState_Created)) EmptyX11Names(window);
#else
    (void)window;
#endif
}
