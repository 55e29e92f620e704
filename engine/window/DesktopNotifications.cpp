/*
 * Sends local notifications to the desktop's notification server as blocking D-Bus calls. Each
 * request starts in NewCall and goes out through Call, which fetches the connection from Bus, so
 * the first request of whatever kind is the one that connects. Show builds the message, escaping
 * the text if the server says it reads markup, and keeps the id the server returns. RemoveShown
 * later closes the notifications by those ids. Failures are logged rather than reported to the
 * caller, except that RequestPermission turns a missing answer into a denial.
 */
#include "engine/window/DesktopNotifications.hpp"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.hpp"

namespace engine::window {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

// Returns a message the caller owns, or null when libdbus runs out of memory. Callers put it into
// a DbusMessage at once, and Call accepts null.
DBusMessage* NewCall(const char* method) {
    return dbus_message_new_method_call(kService, kPath, kInterface, method);
}

// One notification's body: the subtitle, when there is one, on a line above the text.
std::string BodyOf(const services::LocalNotification& notification) {
    // An empty part is left out together with the line break, so a lone subtitle or body gets no
    // blank line beside it.
    if (notification.subtitle.empty()) return notification.body;
    if (notification.body.empty()) return notification.subtitle;
    return notification.subtitle + "\n" + notification.body;
}

}  // namespace

// Works in one pass over the input, so the ampersands it inserts are not escaped again. "R&D"
// grows from 3 to 7 characters; text without the three special characters comes back unchanged.
std::string EscapeNotificationMarkup(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

DesktopNotificationBackEnd::DesktopNotificationBackEnd(std::string applicationName)
    : applicationName_(std::move(applicationName)) {}

// The flag is set before the attempt, so a failure is remembered too: later calls return null at
// once, without connecting or logging again.
DBusConnection* DesktopNotificationBackEnd::Bus() {
    if (connectionTried_) return connection_.bus;
    connectionTried_ = true;
    DBusError error;
    dbus_error_init(&error);
    // libdbus reads the session address once per process; the address of now is read here.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        // A connection opened by address is not yet known to the bus and must register before it
        // can make calls. The other branch needs no such step, because dbus_bus_get_private
        // registers by itself.
        connection_.bus = dbus_connection_open_private(address, &error);
        if (connection_.bus && !dbus_bus_register(connection_.bus, &error)) {
            // libdbus requires a private connection to be closed before its last reference is
            // dropped. The null then sends control to the logging branch below.
            dbus_connection_close(connection_.bus);
            dbus_connection_unref(connection_.bus);
            connection_.bus = nullptr;
        }
    } else {
        connection_.bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    }
    if (connection_.bus) {
        // Connections from dbus_bus_get_private end the process by default when the bus goes away;
        // losing notifications must not stop the game.
        dbus_connection_set_exit_on_disconnect(connection_.bus, FALSE);
    } else {
        LogInfo(std::string("Notifications: no session bus") +
                (error.message ? std::string(": ") + error.message : ""));
    }
    dbus_error_free(&error);
    return connection_.bus;
}

// The method name serves the log line alone; what is sent is the message. The caller keeps
// ownership of the call and takes ownership of the reply. An error reply from the server also ends
// as null, with its text in the log. The calling thread blocks for up to kCallTimeoutMs.
DBusMessage* DesktopNotificationBackEnd::Call(const char* method, DBusMessage* call) {
    DBusConnection* bus = Bus();
    if (!bus || !call) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kCallTimeoutMs, &error);
    if (!reply)
        LogInfo(std::string("Notifications: the notification server did not answer ") + method +
                (error.message ? std::string(": ") + error.message : ""));
    dbus_error_free(&error);
    return reply;
}

services::NotificationPermission DesktopNotificationBackEnd::RequestPermission() {
    // Used as a probe: the content of the reply is not read, just whether one came.
    const DbusMessage call(NewCall("GetServerInformation"));
    const DbusMessage reply(Call("GetServerInformation", call.message));
    return reply.message ? services::NotificationPermission::Authorized
                         : services::NotificationPermission::Denied;
}

// A missing or oddly shaped reply counts as no markup, and the text then goes out unescaped. The
// question is asked anew for each notification shown.
bool DesktopNotificationBackEnd::ReadsMarkup() {
    const DbusMessage call(NewCall("GetCapabilities"));
    const DbusMessage reply(Call("GetCapabilities", call.message));
    DBusMessageIter args;
    // The order matters: the iterator is set up by dbus_message_iter_init, so its type can be read
    // only after that call succeeded.
    if (!reply.message || !dbus_message_iter_init(reply.message, &args) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
        return false;
    DBusMessageIter capabilities;
    dbus_message_iter_recurse(&args, &capabilities);
    // Past the last element the type reads as invalid, which ends the loop.
    for (; dbus_message_iter_get_arg_type(&capabilities) == DBUS_TYPE_STRING;
         dbus_message_iter_next(&capabilities)) {
        const char* capability = nullptr;
        dbus_message_iter_get_basic(&capabilities, &capability);
        if (std::string_view(capability) == "body-markup") return true;
    }
    return false;
}

void DesktopNotificationBackEnd::Show(const services::LocalNotification& notification) {
    if (!Bus()) return;
    // Escaping comes after joining, so subtitle and body are both covered.
    const std::string body =
        ReadsMarkup() ? EscapeNotificationMarkup(BodyOf(notification)) : BodyOf(notification);
    const DbusMessage call(NewCall("Notify"));
    if (!call.message) return;
    // dbus_message_iter_append_basic takes the address of the value, which for a string is the
    // address of a char pointer. Hence these named variables.
    const char* appName = applicationName_.c_str();
    // Zero asks for a new notification instead of replacing an earlier one.
    const uint32_t replacesId = 0;
    const char* icon = notification.largeIcon.c_str();
    const char* summary = notification.title.c_str();
    const char* bodyText = body.c_str();
    const int32_t expireTimeout = -1;
    DBusMessageIter args;
    DBusMessageIter actions;
    DBusMessageIter hints;
    // The order and types of the appends form the signature the server expects, "susssasa{sv}i".
    dbus_message_iter_init_append(call.message, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replacesId);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText);
    // Actions and hints are empty but still have to be opened and closed, or the arguments would
    // not match the signature.
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    dbus_message_iter_close_container(&args, &actions);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&args, &hints);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);
    const DbusMessage reply(Call("Notify", call.message));
    // The id is stored only if the reply holds a single uint32, so RemoveShown never sends a
    // made-up one.
    uint32_t id = 0;
    if (reply.message &&
        dbus_message_get_args(reply.message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
        shownIds_.push_back(id);
}

// Each close waits for its reply, but the result is ignored: a notification the user has already
// dismissed needs nothing more. The list is emptied either way, so a second call sends nothing.
void DesktopNotificationBackEnd::RemoveShown() {
    for (const uint32_t id : shownIds_) {
        const DbusMessage call(NewCall("CloseNotification"));
        if (!call.message) continue;
        dbus_message_append_args(call.message, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        const DbusMessage reply(Call("CloseNotification", call.message));
    }
    shownIds_.clear();
}

}  // namespace engine::window
