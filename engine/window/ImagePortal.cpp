/*
 * Asks the desktop portal for an image file over D-Bus and turns the answer into a local path.
 * PickImageThroughPortal starts a thread that runs AskPortal, which subscribes to response
 * signals, sends the OpenFile request and waits for the signal belonging to it. FirstUriOfResponse
 * takes the address out of that signal and LocalPathOfFileUri decodes it. The outcome travels back
 * as a PortalAnswer, since the worker thread doesn't log, and is passed to the caller's callback
 * on that same thread.
 */
#include "engine/window/ImagePortal.hpp"

#include <dbus/dbus.h>

#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <utility>

#include "engine/window/DbusHandles.hpp"

namespace engine::window {
namespace {

constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kFileChooser = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
// Covers just the portal's acceptance of the request; the player's choosing time has its own limit
// below.
constexpr int kCallTimeoutMs = 10000;
constexpr int kPollMs = 200;
// The player may browse a while; after this the answer counts as a cancel.
constexpr int kAnswerTimeoutMs = 30 * 60 * 1000;

// Takes either letter case, so 'b' and 'B' both give 11. The -1 for other characters lets the
// caller tell a bad digit from zero.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One dictionary entry of a variant holding a value of a basic type.
void AppendBasicOption(DBusMessageIter& dict, const char* key, int type, const char* signature,
                       const void* value) {
    // The value parameter is the address of the value, so for a string the address of a char
    // pointer. Type and signature must describe the same thing, such as DBUS_TYPE_STRING with "s".
    // Containers close in the reverse order of opening, as libdbus demands.
    DBusMessageIter entry;
    DBusMessageIter variant;
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
}

// "filters": one filter named after the type, matching it as a MIME type.
void AppendFilter(DBusMessageIter& dict, const std::string& typeFilter) {
    const char* key = "filters";
    const char* name = typeFilter.c_str();
    const uint32_t mimeKind = 1;
    DBusMessageIter entry;
    DBusMessageIter variant;
    DBusMessageIter filters;
    DBusMessageIter filter;
    DBusMessageIter patterns;
    DBusMessageIter pattern;
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    // The signature reads as a list of filters, each a name with a list of kind and pattern pairs.
    // For "image/png" the value is [("image/png", [(1, "image/png")])].
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(sa(us))", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
    dbus_message_iter_open_container(&filters, DBUS_TYPE_STRUCT, nullptr, &filter);
    dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &name);
    dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &patterns);
    dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
    dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &mimeKind);
    dbus_message_iter_append_basic(&pattern, DBUS_TYPE_STRING, &name);
    dbus_message_iter_close_container(&patterns, &pattern);
    dbus_message_iter_close_container(&filter, &patterns);
    dbus_message_iter_close_container(&filters, &filter);
    dbus_message_iter_close_container(&variant, &filters);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
}

// The random number keeps the handles of separate requests apart. Letters and digits alone are
// used because the token becomes part of a D-Bus object path.
std::string NewHandleToken() {
    std::random_device source;
    return "driftwood" + std::to_string(source());
}

// The first address of the answer's "uris"; none when the player cancelled.
std::optional<std::string> FirstUriOfResponse(DBusMessage* response) {
    DBusMessageIter args;
    if (!dbus_message_iter_init(response, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return std::nullopt;
    // A response is a code followed by a dictionary of results. Zero means the player chose
    // something; any other code ends here as no choice.
    uint32_t code = 1;
    dbus_message_iter_get_basic(&args, &code);
    if (code != 0 || !dbus_message_iter_next(&args) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
        return std::nullopt;
    DBusMessageIter results;
    dbus_message_iter_recurse(&args, &results);
    for (; dbus_message_iter_get_arg_type(&results) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&results)) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&results, &entry);
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        // The order matters: the iterator moves from the key to its value only once the key has
        // matched.
        if (std::string_view(key) != "uris" || !dbus_message_iter_next(&entry)) continue;
        DBusMessageIter variant;
        DBusMessageIter uris;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) return std::nullopt;
        dbus_message_iter_recurse(&variant, &uris);
        if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) return std::nullopt;
        // Reading one element is enough, as the request turns multiple selection off. The text
        // belongs to the message, so a copy is returned.
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        return std::string(uri);
    }
    return std::nullopt;
}

// Has three outcomes: a path when a file was chosen, a problem when something failed, and both
// empty when the player cancelled.
struct PortalAnswer {
    std::optional<std::string> path;
    std::string problem;
};

std::string Problem(const std::string& what, const DBusError& error) {
    return what + (error.message ? std::string(": ") + error.message : std::string());
}

// The whole exchange, on the worker thread, which has no app to log to.
PortalAnswer AskPortal(const std::string& title, const std::string& typeFilter) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this thread alone, so the messages popped below are not
    // taken from another user of the bus.
    DbusConnection connection{dbus_bus_get_private(DBUS_BUS_SESSION, &error)};
    if (!connection.bus) {
        // The text is copied into the answer before dbus_error_free releases it.
        PortalAnswer answer{std::nullopt, Problem("No session bus for the image picker", error)};
        dbus_error_free(&error);
        return answer;
    }
    dbus_connection_set_exit_on_disconnect(connection.bus, FALSE);
    // Subscribed before the request is sent, so a quick response can't slip by. With a null error
    // argument the call doesn't wait for the bus. The rule lets through responses to other
    // requests too, which is why the loop below compares paths.
    dbus_bus_add_match(connection.bus,
                       "type='signal',interface='org.freedesktop.portal.Request',member='Response'", nullptr);

    DbusMessage call{dbus_message_new_method_call(kPortalService, kPortalPath, kFileChooser, "OpenFile")};
    if (!call.message) return {std::nullopt, "The image picker's request was not made"};
    DBusMessageIter args;
    DBusMessageIter options;
    const char* parent = "";
    const char* shownTitle = title.c_str();
    const std::string token = NewHandleToken();
    const char* tokenText = token.c_str();
    // libdbus reads a boolean through the pointer as a four-byte dbus_bool_t; a C++ bool would be
    // too small.
    const dbus_bool_t yes = TRUE;
    const dbus_bool_t no = FALSE;
    dbus_message_iter_init_append(call.message, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &shownTitle);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
    AppendBasicOption(options, "handle_token", DBUS_TYPE_STRING, "s", &tokenText);
    AppendBasicOption(options, "modal", DBUS_TYPE_BOOLEAN, "b", &yes);
    AppendBasicOption(options, "multiple", DBUS_TYPE_BOOLEAN, "b", &no);
    AppendFilter(options, typeFilter);
    dbus_message_iter_close_container(&args, &options);

    DbusMessage reply{
        dbus_connection_send_with_reply_and_block(connection.bus, call.message, kCallTimeoutMs, &error)};
    const char* handle = nullptr;
    // The reply carries just the request's object path, not the choice. That comes later as a
    // signal sent from this path.
    if (!reply.message ||
        !dbus_message_get_args(reply.message, &error, DBUS_TYPE_OBJECT_PATH, &handle, DBUS_TYPE_INVALID)) {
        PortalAnswer answer{std::nullopt, Problem("The desktop portal did not open the image picker", error)};
        dbus_error_free(&error);
        return answer;
    }
    const std::string requestPath = handle;
    // Time is counted in passes: 1,800,000 / 200 gives at most 9000, each blocking for up to
    // kPollMs. A false result from the read means the connection is gone.
    for (int waited = 0; waited < kAnswerTimeoutMs; waited += kPollMs) {
        if (!dbus_connection_read_write(connection.bus, kPollMs))
            return {std::nullopt, "The session bus closed before the image picker answered"};
        // The read above only fills the queue, so it is emptied here on each pass. That also finds
        // a response that arrived while the OpenFile call was still waiting for its reply.
        while (DBusMessage* incoming = dbus_connection_pop_message(connection.bus)) {
            const DbusMessage message{incoming};
            const char* path = dbus_message_get_path(incoming);
            if (dbus_message_is_signal(incoming, kRequest, "Response") && path && requestPath == path) {
                const std::optional<std::string> uri = FirstUriOfResponse(incoming);
                // The empty answer stands for a cancel and carries no problem text. A response
                // without a usable address ends the same way.
                if (!uri) return {};
                std::optional<std::string> local = LocalPathOfFileUri(*uri);
                if (!local)
                    return {std::nullopt, "The image picker answered an address that is no local file"};
                return {std::move(local), {}};
            }
        }
    }
    return {std::nullopt, "The image picker gave no answer in time"};
}

}  // namespace

std::optional<std::string> LocalPathOfFileUri(std::string_view uri) {
    constexpr std::string_view kScheme = "file://";
    if (!uri.starts_with(kScheme)) return std::nullopt;
    uri.remove_prefix(kScheme.size());
    // "file://localhost/path" names the same file as "file:///path".
    if (uri.starts_with("localhost/")) uri.remove_prefix(std::string_view("localhost").size());
    std::string path;
    for (size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] != '%') {
            path += uri[i];
            continue;
        }
        // Both digits must lie inside the text, so an address ending in "%4" is refused instead of
        // being read past its end.
        const int high = i + 2 < uri.size() ? HexValue(uri[i + 1]) : -1;
        const int low = i + 2 < uri.size() ? HexValue(uri[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        const char decoded = static_cast<char>(high * 16 + low);
        // A zero byte would cut the path short wherever it is used as a C string.
        if (decoded == '\0') return std::nullopt;
        path += decoded;
        i += 2;
    }
    if (!path.starts_with('/')) return std::nullopt;
    return path;
}

void PickImageThroughPortal(const std::string& title, const std::string& typeFilter,
                            GalleryPicker::ImagePicked done) {
    // Title and filter are captured by copy, as the thread outlives this call. Nothing joins the
    // thread, so done and whatever it refers to must remain usable until the answer comes, and
    // must cope with being called off the caller's thread.
    std::thread([title, typeFilter, done = std::move(done)] {
        PortalAnswer answer = AskPortal(title, typeFilter);
        done(std::move(answer.path), std::move(answer.problem));
    }).detach();
}

}  // namespace engine::window
