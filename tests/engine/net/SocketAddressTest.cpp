/*
 * Checks the two text formats an event socket client depends on: the address it is given and the
 * packets it exchanges. Both tests walk a table in which a null pointer stands for something
 * absent, and each row runs under a trace of its own input. Addresses are turned into a websocket
 * URL, a namespace and a secure flag, or refused with an error. Packets are decoded, compared
 * field by field and encoded again, so the two directions are held to the same format.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/eventsocket/EventSocketPacket.hpp"
#include "engine/net/eventsocket/SocketAddress.hpp"

namespace {

using engine::eventsocket::ParseSocketAddress;

TEST(SocketAddressTest, PlainAddressesAreForThisMachineOnlyAndThePathNamesTheNamespace) {
    struct Case {
        const char* url;
        const char* websocket;  // null: refused
        const char* nsp;
    };
    // The path becomes the namespace and never reaches the websocket URL, which keeps its fixed
    // path. A secure address without a port gets 443. "127.0.0.1.example.com" is there because a
    // comparison of the first characters alone would take it for this machine.
    const Case cases[] = {
        {"http://127.0.0.1:3001", "ws://127.0.0.1:3001/socket.io/?EIO=4&transport=websocket", "/"},
        {"ws://localhost:4000/", "ws://localhost:4000/socket.io/?EIO=4&transport=websocket", "/"},
        {"http://[::1]:3001/hub", "ws://[::1]:3001/socket.io/?EIO=4&transport=websocket", "/hub"},
        {"https://hub.example.com", "wss://hub.example.com:443/socket.io/?EIO=4&transport=websocket", "/"},
        {"wss://hub.example.com:8443/raft", "wss://hub.example.com:8443/socket.io/?EIO=4&transport=websocket",
         "/raft"},
        {"http://hub.example.com:3001", nullptr, nullptr},
        {"ws://10.0.0.2:3001", nullptr, nullptr},
        {"http://127.0.0.1.example.com", nullptr, nullptr},
        {"ftp://127.0.0.1", nullptr, nullptr},
        {"127.0.0.1:3001", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        const auto address = ParseSocketAddress(c.url, &error);
        if (!c.websocket) {
            EXPECT_FALSE(address);
            EXPECT_FALSE(error.empty());
            // A refused row has no expected texts, and comparing with its null pointers below
            // would be undefined.
            continue;
        }
        ASSERT_TRUE(address) << error;
        EXPECT_EQ(address->websocket, c.websocket);
        EXPECT_EQ(address->nsp, c.nsp);
        EXPECT_EQ(address->secure, std::string(c.websocket).starts_with("wss"));
    }
}

TEST(EventSocketPacketTest, PacketsCarryTheirNamespaceIdAndPayload) {
    using engine::eventsocket::SocketPacketType;
    struct Case {
        const char* text;
        SocketPacketType type;
        const char* nsp;
        std::optional<int64_t> id;
        const char* data;  // null: none
    };
    // The digit in front is the type and digits after it are the id: "212" is an event, type 2,
    // with id 12. In "30[true]" the id is 0, which must stay distinct from no id. A namespace
    // other than "/" ends with a comma.
    const Case cases[] = {
        {"0", SocketPacketType::Connect, "/", std::nullopt, nullptr},
        {R"(0{"sid":"a"})", SocketPacketType::Connect, "/", std::nullopt, R"({"sid":"a"})"},
        {R"(2["ev",1])", SocketPacketType::Event, "/", std::nullopt, R"(["ev",1])"},
        {R"(212["ev"])", SocketPacketType::Event, "/", 12, R"(["ev"])"},
        {R"(2/hub,7["ev"])", SocketPacketType::Event, "/hub", 7, R"(["ev"])"},
        {"1/hub,", SocketPacketType::Disconnect, "/hub", std::nullopt, nullptr},
        {R"(30[true])", SocketPacketType::Ack, "/", 0, "[true]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto packet = engine::eventsocket::DecodeSocketPacket(c.text);
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->type, c.type);
        EXPECT_EQ(packet->nsp, c.nsp);
        EXPECT_EQ(packet->id, c.id);
        EXPECT_EQ(packet->data.has_value(), c.data != nullptr);
        if (c.data) {
            EXPECT_EQ(packet->data->dump(), c.data);
        }
        // The added "4" is the Engine.IO type for a message, which wraps the Socket.IO packet.
        EXPECT_EQ(engine::eventsocket::EncodeMessage(*packet), std::string("4") + c.text);
    }
    for (const char* bad : {"", "7", "2[", "2123456789012345678[1]"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(engine::eventsocket::DecodeSocketPacket(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
