/*
 * Sends local notifications over a real D-Bus session bus and checks what a server on it receives.
 * The fixture starts a private bus and points the process at it; a test then puts a scripted
 * server on that bus, installs the desktop back end in the notification service, schedules a
 * notification and delivers it. The server answers on its own thread and records under a lock what
 * it was shown, so a test reads a copy. The bus has to run before the server or the back end
 * connects.
 */
#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/notifications/LocalNotifications.hpp"
#include "engine/window/DesktopNotifications.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::services::LocalNotification;
using engine::services::LocalNotifications;
using engine::services::NotificationPermission;

// A session bus of the test's own, started with dbus-daemon and stopped by its process id; the
// bus address of the process points at it meanwhile.
class PrivateBus {
public:
    // The daemon forks into the background, so its pipe ends and pclose returns while the bus runs
    // on. The address is read from the first line and the process id from the second; if either is
    // missing, running() answers false.
    PrivateBus() {
        FILE* output = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (!output) return;
        char line[512];
        if (std::fgets(line, sizeof line, output)) address_ = Trimmed(line);
        if (std::fgets(line, sizeof line, output)) pid_ = std::atoi(line);
        pclose(output);
        const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (saved) saved_ = saved;
        // Kept beside saved_ because a variable set to an empty text is not the same as one that
        // isn't set.
        hadAddress_ = saved != nullptr;
        if (!address_.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    ~PrivateBus() {
        // The check matters: kill with a process id of 0 would signal the test's own process
        // group.
        if (pid_ > 0) kill(pid_, SIGTERM);
        if (hadAddress_)
            setenv("DBUS_SESSION_BUS_ADDRESS", saved_.c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    const std::string& address() const { return address_; }
    bool running() const { return !address_.empty() && pid_ > 0; }

private:
    static std::string Trimmed(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }

    std::string address_;
    int pid_ = 0;
    std::string saved_;
    bool hadAddress_ = false;
};

// A notification server scripted on the bus: it answers the calls a client makes and keeps the
// summary and body of every notification it is asked to show.
class ScriptedNotificationServer {
public:
    struct Shown {
        std::string summary;
        std::string body;
    };

    // Connects, registers and claims the notification name. A failure at one of these steps leaves
    // owned() false and no thread running, so a test asserts owned() before it goes on. With the
    // no-queue flag the claim is settled at once: the name is either owned now or refused.
    explicit ScriptedNotificationServer(const std::string& address, bool readsMarkup)
        : readsMarkup_(readsMarkup) {
        DBusError error;
        dbus_error_init(&error);
        // A private connection is not shared with client code in this process, and libdbus lets
        // its owner close it, which it forbids for a shared one.
        connection_ = dbus_connection_open_private(address.c_str(), &error);
        if (connection_ && dbus_bus_register(connection_, &error))
            owned_ = dbus_bus_request_name(connection_, "org.freedesktop.Notifications",
                                           DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                           &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
        // Started in the body, when the members all exist: Serve uses mutex_ and shown_, which are
        // declared after serving_.
        if (owned_) serving_ = std::thread([this] { Serve(); });
    }
    // The thread has to end before the connection closes, since Serve reads from it until then. A
    // server that failed to claim the name has no thread to join but still gives up its
    // connection.
    ~ScriptedNotificationServer() {
        stop_ = true;
        if (serving_.joinable()) serving_.join();
        if (!connection_) return;
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    bool owned() const { return owned_; }
    std::vector<Shown> shown() {
        const std::lock_guard lock(mutex_);
        return shown_;
    }

private:
    void Serve() {
        // The 50 ms limit lets the loop notice stop_ soon even when no message comes; a lost
        // connection ends it too.
        while (!stop_ && dbus_connection_read_write(connection_, 50)) {
            while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
                Answer(message);
                dbus_message_unref(message);
            }
        }
    }
    void Answer(DBusMessage* call) {
        // Signals from the bus, such as NameAcquired, arrive here as well and take no reply.
        if (dbus_message_get_type(call) != DBUS_MESSAGE_TYPE_METHOD_CALL) return;
        DBusMessage* reply = dbus_message_new_method_return(call);
        const std::string member = dbus_message_get_member(call);
        if (member == "GetServerInformation") {
            const char* texts[] = {"scripted", "driftwood tests", "1.0", "1.2"};
            for (const char*& text : texts)
                dbus_message_append_args(reply, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
        } else if (member == "GetCapabilities") {
            DBusMessageIter args;
            DBusMessageIter list;
            dbus_message_iter_init_append(reply, &args);
            dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &list);
            const char* body = "body";
            const char* markup = "body-markup";
            dbus_message_iter_append_basic(&list, DBUS_TYPE_STRING, &body);
            // This entry decides whether the client escapes the body; the two delivery tests
            // differ in it.
            if (readsMarkup_) dbus_message_iter_append_basic(&list, DBUS_TYPE_STRING, &markup);
            dbus_message_iter_close_container(&args, &list);
        } else if (member == "Notify") {
            const char* app = nullptr;
            dbus_uint32_t replaces = 0;
            const char* icon = nullptr;
            const char* summary = nullptr;
            const char* body = nullptr;
            DBusMessageIter args;
            dbus_message_iter_init(call, &args);
            // Notify carries its arguments in this fixed order, so the list must keep to it; the
            // ones after the body stay unread. The strings point into the message, which Serve
            // releases after this call, so shown_ stores copies.
            for (void* field : std::vector<void*>{&app, &replaces, &icon, &summary, &body}) {
                dbus_message_iter_get_basic(&args, field);
                dbus_message_iter_next(&args);
            }
            dbus_uint32_t id = 0;
            {
                const std::lock_guard lock(mutex_);
                shown_.push_back({summary, body});
                // Ids follow the count, so the first notification gets 1 and none gets 0, which
                // the protocol rules out.
                id = static_cast<dbus_uint32_t>(shown_.size());
            }
            dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        }
        // A member not handled above is sent an empty reply, so its caller isn't left waiting for
        // a timeout.
        dbus_connection_send(connection_, reply, nullptr);
        dbus_connection_flush(connection_);
        dbus_message_unref(reply);
    }

    bool readsMarkup_;
    DBusConnection* connection_ = nullptr;
    bool owned_ = false;
    std::atomic<bool> stop_ = false;
    std::thread serving_;
    std::mutex mutex_;
    std::vector<Shown> shown_;
};

class DesktopNotificationsTest : public testing_support::AppTest {
protected:
    // bus_ is a member, so the bus has been started, or has failed to start, before this runs.
    // Without it the tests are skipped instead of failing.
    void SetUp() override {
        if (!bus_.running()) GTEST_SKIP() << "dbus-daemon could not start a private bus";
        app().MakeCurrent();
    }
    // The desktop back end on the service, which delivers from a file of the test's folder.
    engine::window::DesktopNotificationBackEnd& UseDesktop() {
        LocalNotifications::Get().Open(data_.path() / "Game" / "Notifications.json");
        auto backEnd = std::make_unique<engine::window::DesktopNotificationBackEnd>("Driftwood");
        // Taken before the move: the object itself stays in place under the service's ownership,
        // so the reference holds until the back end is replaced.
        auto& desktop = *backEnd;
        LocalNotifications::Get().SetBackEnd(std::move(backEnd));
        return desktop;
    }
    // No delivery time is set; the tests rely on the default counting as due at once.
    static LocalNotification DueNow(std::string title, std::string body) {
        LocalNotification notification;
        notification.id = "ReturnGame_3";
        notification.title = std::move(title);
        notification.body = std::move(body);
        return notification;
    }

    PrivateBus bus_;
};

TEST_F(DesktopNotificationsTest, AReminderDueNowReachesTheServerOnceWithItsTitleAndBody) {
    ScriptedNotificationServer server(bus_.address(), false);
    ASSERT_TRUE(server.owned());
    EXPECT_EQ(UseDesktop().RequestPermission(), NotificationPermission::Authorized);
    LocalNotifications::Get().Schedule(DueNow("Your raft is waiting", "Sail <on> & earn"));
    LocalNotifications::Get().DeliverDue();
    // A second pass finds nothing left to deliver, which the count of 1 below proves.
    LocalNotifications::Get().DeliverDue();
    const auto shown = server.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Your raft is waiting");
    EXPECT_EQ(shown[0].body, "Sail <on> & earn") << "a server without markup gets the text as it is";
}

TEST_F(DesktopNotificationsTest, AServerThatReadsMarkupGetsTheTextEscaped) {
    ScriptedNotificationServer server(bus_.address(), true);
    ASSERT_TRUE(server.owned());
    UseDesktop();
    LocalNotifications::Get().Schedule(DueNow("Title", "<b>bold</b> & more"));
    LocalNotifications::Get().DeliverDue();
    const auto shown = server.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].body, "&lt;b&gt;bold&lt;/b&gt; &amp; more");
}

TEST_F(DesktopNotificationsTest, WithoutAServerThePermissionIsDenied) {
    // The private bus is up here, but nobody owns the notification name on it.
    EXPECT_EQ(UseDesktop().RequestPermission(), NotificationPermission::Denied);
}

}  // namespace
