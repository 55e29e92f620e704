#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/network/z_BuildingNetworkManager.hpp"
#include "game/network/z_NetworkManager.hpp"
#include "game/network/z_NetworkPlayer.hpp"
#include "game/network/z_NetworkPlayerPhantom.hpp"
#include "game/network/z_NetworkPlayerPhantomManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "tests/support/HubServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

namespace network_test {

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

// One game in the hub: its own app with the piece pools, the body models, a fresh world, the hub
// objects pointed at the server, and a body that sends its position.
class HubPeer {
public:
    explicit HubPeer(const std::string& url);
    ~HubPeer();
    HubPeer(const HubPeer&) = delete;
    HubPeer& operator=(const HubPeer&) = delete;

    engine::App& app();  // made current
    SaveLoadManager& save();
    z_NetworkManager& network();
    z_BuildingNetworkManager& buildings();
    z_NetworkPlayerPhantomManager& phantoms();
    z_NetworkPlayer& body();

    // A piece built locally as the player would, reported to the hub.
    BasePoolingBuilding& Place(BuildItemId type, const engine::Vector3& position, int32_t parentId = -1);
    // The live piece with the id, or null.
    BasePoolingBuilding* Piece(int32_t id);
    SavingBuildableItem* Record(int32_t id);
    size_t LivePieces();
    z_NetworkPlayerPhantom* PhantomOf(const std::string& socketId);
    // Everything logged so far, one a line, and whether a line holds `text` at that level.
    std::string Log();
    bool Logged(const std::string& text, engine::LogLevel level = engine::LogLevel::Info);

private:
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::App> app_;
    engine::Ref<SaveLoadManager> save_;
    engine::Ref<z_NetworkManager> network_;
    engine::Ref<z_BuildingNetworkManager> buildings_;
    engine::Ref<z_NetworkPlayerPhantomManager> phantoms_;
    engine::Ref<z_NetworkPlayer> body_;
};

// Two games, A and B, on one hub server, each stepped in turn with real time between frames.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Steps both games until `done` holds, within twenty seconds of real time.
    bool StepUntil(const std::function<bool()>& done);
    void StepFrames(int frames);
    void StepBoth();
    // Both joined to the server's room.
    void ConnectBoth();

    std::unique_ptr<testing_support::HubServerProcess> server_;
    std::unique_ptr<HubPeer> a_;
    std::unique_ptr<HubPeer> b_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace network_test
