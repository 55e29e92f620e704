/*
 * Drives the event socket client against a scripted server, without a network or a real clock. A
 * test puts frames into the shared Wire, Update lets the client poll them through
 * ScriptedTransport, and what the client opens, sends or closes is recorded in the same Wire. Time
 * passes only through Update, so reconnection delays and the ping window are counted in frames.
 * The fixture's callbacks collect connects, disconnects and errors for the checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/eventsocket/EventSocketClient.hpp"
#include "engine/net/eventsocket/WebSocketTransport.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Json;
using engine::eventsocket::Client;
using engine::eventsocket::ClientOptions;
using engine::eventsocket::TransportEvent;
using engine::eventsocket::WebSocketTransport;

// What the scripted server side of every websocket the client opened saw and will answer.
struct Wire {
    std::vector<std::string> opened;  // addresses, one per attempt
    std::vector<std::string> sent;    // frames from the client
    // Handed over as one batch by the next Poll.
    std::vector<TransportEvent> incoming;
    int closes = 0;
};

class ScriptedTransport final : public WebSocketTransport {
public:
    explicit ScriptedTransport(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
    void Open(const std::string& address) override { wire_->opened.push_back(address); }
    void Send(const std::string& text) override { wire_->sent.push_back(text); }
    void Close() override { ++wire_->closes; }
    // Takes the events and leaves the list empty, so each is delivered once.
    std::vector<TransportEvent> Poll() override { return std::exchange(wire_->incoming, {}); }

private:
    std::shared_ptr<Wire> wire_;
};

// Seconds that pass per Update; 10 frames make a second.
constexpr float kFrame = 0.1f;
// The interval and time-out add up to 45 seconds, the window that the silent server test relies
// on.
const char* kOpen =
    R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})";

class EventSocketClientTest : public testing_support::AppTest {
protected:
    EventSocketClientTest() : client_(MakeClient("http://127.0.0.1:3001")) {}

    std::unique_ptr<Client> MakeClient(const std::string& url) {
        // The factory captures the current Wire by value, so all transports of one client share
        // it, and a client keeps its own Wire even if the test puts a new one in wire_.
        auto made = std::make_unique<Client>(url, ClientOptions{}, [wire = wire_](bool, std::size_t) {
            return std::make_unique<ScriptedTransport>(wire);
        });
        made->OnConnect([this](const std::string& id) { connects_.push_back(id); });
        made->OnDisconnect([this](const std::string& reason) { disconnects_.push_back(reason); });
        made->OnError([this](const std::string& message) { errors_.push_back(message); });
        return made;
    }
    // Delivers the frame by running one Update, so each call also moves time on by 0.1 seconds.
    void Arrive(const std::string& frame) {
        wire_->incoming.push_back({TransportEvent::Kind::Message, frame});
        client_->Update(kFrame);
    }
    void Drop() {
        wire_->incoming.push_back({TransportEvent::Kind::Closed, "reset"});
        client_->Update(kFrame);
    }
    // Goes through the whole handshake: open, session frame, then the namespace answer. Only after
    // the last step does the client count as connected.
    void Connect() {
        client_->Open();
        client_->Update(kFrame);
        Arrive(kOpen);
        Arrive(R"(40{"sid":"socket-1"})");
    }
    std::string Logged() {
        std::string text;
        for (const engine::LogEntry& entry : log().captured()) text += entry.message + "\n";
        return text;
    }
    std::string LastSent() const { return wire_->sent.empty() ? "" : wire_->sent.back(); }

    // Declared before client_, because members are initialised in this order and MakeClient copies
    // this pointer.
    std::shared_ptr<Wire> wire_ = std::make_shared<Wire>();
    std::unique_ptr<Client> client_;
    std::vector<std::string> connects_;
    std::vector<std::string> disconnects_;
    std::vector<std::string> errors_;
};

TEST_F(EventSocketClientTest, TheHandshakeJoinsTheNamespaceAndGivesTheSocketId) {
    client_->Open();
    client_->Update(kFrame);
    // The http address becomes a ws one, with the path and query of the websocket transport added.
    ASSERT_EQ(wire_->opened,
              std::vector<std::string>{"ws://127.0.0.1:3001/socket.io/?EIO=4&transport=websocket"});
    EXPECT_FALSE(client_->connected());
    Arrive(kOpen);
    EXPECT_EQ(LastSent(), "40") << "the namespace is asked for once the session is open";
    EXPECT_FALSE(client_->Emit("early", Json(1))) << "nothing goes before the namespace answers";
    Arrive(R"(40{"sid":"socket-1"})");
    EXPECT_TRUE(client_->connected());
    EXPECT_EQ(client_->id(), "socket-1");
    EXPECT_EQ(connects_, std::vector<std::string>{"socket-1"});
    Arrive("2");
    EXPECT_EQ(LastSent(), "3") << "a ping is answered by a pong";
}

TEST_F(EventSocketClientTest, EventsTravelWithOneArgumentAndAnswersFindTheirSenderById) {
    Connect();
    std::vector<Json> answers;
    // An event with an answer callback carries an id after the 42, counting from 0: this one is
    // sent as 420 and the next as 421.
    ASSERT_TRUE(client_->Emit("placeBuilding", Json{{"id", 0}},
                              [&](const Json& answer) { answers.push_back(answer); }));
    EXPECT_EQ(LastSent(), R"(420["placeBuilding",{"id":0}])");
    ASSERT_TRUE(client_->Emit("stat", std::nullopt, [&](const Json& answer) { answers.push_back(answer); }));
    EXPECT_EQ(LastSent(), R"(421["stat"])");
    // Without a callback no id is sent. A null argument is still written out, unlike the nullopt
    // above, which leaves the argument away.
    ASSERT_TRUE(client_->Emit("getBuildings", Json(nullptr)));
    EXPECT_EQ(LastSent(), R"(42["getBuildings",null])");

    // The answers come in reverse order, so they can only find their callbacks by id: 431 belongs
    // to the second event, 430 to the first.
    Arrive(R"(431[{"roomPlayerCount":2}])");
    Arrive(R"(430[50000])");
    Arrive(R"(430[50001])");  // an id answered twice counts once
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (Json{{"roomPlayerCount", 2}}));
    EXPECT_EQ(answers[1], Json(50000));

    std::vector<Json> removed;
    client_->On("onRemovedBuilding", [&](const Json& id) { removed.push_back(id); });
    Arrive(R"(42["onRemovedBuilding",50001])");
    // An event without a handler is passed over and must not reach another event's handler.
    Arrive(R"(42["onUnknown",1])");
    EXPECT_EQ(removed, std::vector<Json>{Json(50001)});
}

TEST_F(EventSocketClientTest, MalformedFramesAreDroppedWithAWarningAndTheConnectionStays) {
    Connect();
    int handled = 0;
    client_->On("event", [&](const Json&) { ++handled; });
    // The frames fail at different points: broken JSON, an array without a leading event name, an
    // object in place of the array, unknown packet types, a 17-digit id and a binary event.
    for (const char* frame : {"42notjson", "42[1,2]", "42{}", "4x", "9", "4212345678901234567[\"event\"]",
                              R"(45-["event",{"_placeholder":true,"num":0}])"}) {
        SCOPED_TRACE(frame);
        Arrive(frame);
    }
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(client_->connected());
    EXPECT_NE(Logged().find("dropped"), std::string::npos);
}

TEST_F(EventSocketClientTest, ALostConnectionIsTriedAgainWithGrowingDelaysUpToTenTimes) {
    Connect();
    bool answered = false;
    client_->Emit("placeBuilding", Json(1), [&](const Json&) { answered = true; });
    Drop();
    EXPECT_EQ(disconnects_.size(), 1u);
    EXPECT_FALSE(client_->connected());
    EXPECT_EQ(client_->id(), "");
    // The delay doubles from 3 seconds and is capped at 15, where the fourth step would otherwise
    // be 24.
    const float expected[] = {3, 6, 12, 15, 15, 15, 15, 15, 15, 15};
    for (int attempt = 1; attempt <= 10; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(client_->nextAttemptIn());
        EXPECT_FLOAT_EQ(*client_->nextAttemptIn(), expected[attempt - 1]);
        const size_t opened = wire_->opened.size();
        // Adding 0.5 before the cast rounds to the nearest count, so 3 seconds give 30 frames even
        // if the division falls slightly short.
        const int frames = static_cast<int>(expected[attempt - 1] / kFrame + 0.5f);
        // Runs one frame less than the delay, 29 for 3 seconds. The two updates after the check
        // leave room for the rounding error of adding 0.1 repeatedly.
        for (int frame = 1; frame < frames; ++frame) client_->Update(kFrame);
        EXPECT_EQ(wire_->opened.size(), opened) << "not before its delay";
        client_->Update(kFrame);
        client_->Update(kFrame);
        EXPECT_EQ(wire_->opened.size(), opened + 1);
        Drop();  // the attempt fails
    }
    EXPECT_FALSE(client_->nextAttemptIn()) << "after ten attempts it gives up";
    EXPECT_EQ(disconnects_.size(), 1u) << "failed attempts report no disconnect";

    // An answer pending when the connection went never comes, even to a later connection.
    auto again = MakeClient("http://127.0.0.1:3001");
    // The new client shares the old one's Wire but has no event waiting, so the late answer with
    // id 0 finds no callback.
    client_ = std::move(again);
    Connect();
    Arrive(R"(430[50000])");
    EXPECT_FALSE(answered);
}

TEST_F(EventSocketClientTest, ASuccessfulReconnectionStartsTheDelaysAgain) {
    Connect();
    Drop();
    // 3.1 seconds, one frame more than the first delay, so that the second attempt has been
    // opened.
    for (int frame = 0; frame < 31; ++frame) client_->Update(kFrame);
    Arrive(kOpen);
    Arrive(R"(40{"sid":"socket-2"})");
    EXPECT_EQ(connects_, (std::vector<std::string>{"socket-1", "socket-2"}));
    EXPECT_EQ(client_->reconnectAttempts(), 0);
    Drop();
    ASSERT_TRUE(client_->nextAttemptIn());
    // Had the count gone on, this delay would be 6.
    EXPECT_FLOAT_EQ(*client_->nextAttemptIn(), 3.0f);
}

TEST_F(EventSocketClientTest, ASilentServerCountsAsLostOnceItsPingWindowPasses) {
    Connect();
    // No ping arrives in this time, so the window runs on unrenewed: 440 frames stay within its 45
    // seconds and 20 more pass it.
    for (int frame = 0; frame < 440; ++frame) client_->Update(kFrame);
    EXPECT_TRUE(client_->connected()) << "44 s: within ping interval and time-out";
    for (int frame = 0; frame < 20; ++frame) client_->Update(kFrame);
    EXPECT_FALSE(client_->connected());
    EXPECT_TRUE(client_->nextAttemptIn());
}

TEST_F(EventSocketClientTest, LeavingOrBeingSentAwayEndsWithoutReconnection) {
    struct Case {
        const char* name;
        const char* serverFrame;  // none: the client leaves
        bool reportsDisconnect;
        bool reportsError;
    };
    const Case cases[] = {
        {"the client closes", nullptr, false, false},
        {"the server disconnects the socket", "41", true, false},
        {"the server refuses the namespace", R"(44{"message":"not allowed"})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new Wire, so the count of opened addresses covers this case alone. It
        // has to be set before MakeClient, which captures it.
        wire_ = std::make_shared<Wire>();
        client_ = MakeClient("http://127.0.0.1:3001");
        disconnects_.clear();
        errors_.clear();
        // The server can refuse the namespace only while the client is waiting to join it, so this
        // case stops after the session frame instead of connecting fully.
        if (c.serverFrame && std::string(c.serverFrame).starts_with("44")) {
            client_->Open();
            client_->Update(kFrame);
            Arrive(kOpen);
        } else {
            Connect();
        }
        if (c.serverFrame)
            Arrive(c.serverFrame);
        else
            client_->Close();
        if (!c.serverFrame) {
            EXPECT_EQ(LastSent(), "41");
        }
        EXPECT_FALSE(client_->connected());
        EXPECT_FALSE(client_->nextAttemptIn());
        // 20 seconds are longer than the longest delay of 15, so a reconnection still planned
        // would show up as a second address.
        for (int frame = 0; frame < 200; ++frame) client_->Update(kFrame);
        EXPECT_EQ(wire_->opened.size(), 1u);
        // Leaving by its own choice gives the client no disconnect callback, and a refused
        // namespace is reported as an error instead.
        EXPECT_EQ(disconnects_.size(), c.reportsDisconnect ? 1u : 0u);
        EXPECT_EQ(errors_.size(), c.reportsError ? 1u : 0u);
    }
}

TEST_F(EventSocketClientTest, ACallbackMayDestroyTheClient) {
    Connect();
    client_->On("bye", [this](const Json&) { client_.reset(); });
    // Both events arrive in one batch. The first handler destroys the client while Update is still
    // working through it, so Update must not touch the client or deliver the second event
    // afterwards.
    wire_->incoming.push_back({TransportEvent::Kind::Message, R"(42["bye",1])"});
    wire_->incoming.push_back({TransportEvent::Kind::Message, R"(42["bye",2])"});
    client_->Update(kFrame);
    EXPECT_EQ(client_, nullptr);
}

TEST_F(EventSocketClientTest, AnAddressThatCannotBeUsedReportsAnErrorAndOpensNothing) {
    client_ = MakeClient("http://hub.example.com:3001");
    client_->Open();
    client_->Update(kFrame);
    EXPECT_TRUE(wire_->opened.empty());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("wss://"), std::string::npos);
}

}  // namespace
