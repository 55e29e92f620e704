/*
 * Connects an app's room service to an in-process server. The overload that returns a network
 * makes one with a single server and hands over to the other, which sets the connector and region,
 * connects and steps the app until it is ready.
 */
#include "tests/support/LoopbackRoomServer.hpp"

#include <gtest/gtest.h>

#include "engine/net/RoomService.hpp"

namespace testing_support {

std::shared_ptr<engine::LoopbackNetwork> ConnectToLoopbackServer(engine::App& app,
                                                                 const std::string& userId) {
    auto network = std::make_shared<engine::LoopbackNetwork>();
    network->AddServer("eu-server");
    ConnectToLoopbackServer(app, network, userId);
    return network;
}

void ConnectToLoopbackServer(engine::App& app, const std::shared_ptr<engine::LoopbackNetwork>& network,
                             const std::string& userId) {
    app.MakeCurrent();
    engine::RoomService& rooms = engine::RoomService::Get();
    rooms.SetConnector(network);
    rooms.settings().regions = {{"eu", "eu-server"}};
    rooms.settings().appId = "test-app";
    // An empty id leaves the service's own user id untouched.
    if (!userId.empty()) rooms.authValues().userId = userId;
    EXPECT_EQ(rooms.Connect(), engine::ConnectAnswer::Started);
    // Only this app is stepped; others on the same network stand still meanwhile.
    for (int frame = 0; frame < 20 && !rooms.IsConnectedAndReady(); ++frame) app.Step();
    EXPECT_TRUE(rooms.IsConnectedAndReady()) << "the room service did not connect within 20 frames";
}

}  // namespace testing_support
