#pragma once

#include <dbus/dbus.h>

namespace engine::window {

// A private bus connection, closed and released when it goes.
struct DbusConnection {
    DBusConnection* bus = nullptr;
    DbusConnection() = default;
    explicit DbusConnection(DBusConnection* opened) : bus(opened) {}
    DbusConnection(const DbusConnection&) = delete;
    DbusConnection& operator=(const DbusConnection&) = delete;
    ~DbusConnection() {
        if (!bus) return;
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
};

// A message, released when it goes.
struct DbusMessage {
    DBusMessage* message = nullptr;
    DbusMessage() = default;
    explicit DbusMessage(DBusMessage* made) : message(made) {}
    DbusMessage(const DbusMessage&) = delete;
    DbusMessage& operator=(const DbusMessage&) = delete;
    ~DbusMessage() {
        if (message) dbus_message_unref(message);
    }
};

}  // namespace engine::window
