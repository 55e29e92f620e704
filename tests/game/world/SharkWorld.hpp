#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/hud/SharkAttackIndicator.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "tests/support/TempFolder.hpp"

namespace shark_test {

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;
using Torvane::UI::SharkAttackIndicator;

inline constexpr float kFrameSeconds = 0.1f;

// One game with the raft scene's services: the interface with its shark alarm, an empty world
// document, the piece services, the settings, the enemy registry with the shark templates and its
// spawn point, and the game in play. With a network it joins the loopback server as `user`.
class SharkPeer {
public:
    explicit SharkPeer(const std::shared_ptr<engine::LoopbackNetwork>& network = nullptr,
                       const std::string& user = {}, bool master = true);
    ~SharkPeer();
    SharkPeer(const SharkPeer&) = delete;
    SharkPeer& operator=(const SharkPeer&) = delete;

    // The peer's app, made current.
    engine::App& app();
    engine::Log& log() { return app_->log(); }
    SaveLoadManager& saves() { return *saves_; }
    EnemyManager& enemies() { return *enemies_; }
    SettingsGameManager& settings() { return *settings_; }
    SharkAttackIndicator& alarm() { return *alarm_; }
    Torvane::GameManager& game() { return *game_; }

    // A new floor piece built at the place, with its record and bite points.
    BasePoolingBuilding& Built(BuildItemId type, const engine::Vector3& position);
    // The local player, standing still in the water (or on the raft) at the place; its body is
    // on the player layer, so sharks hear it.
    Player& Swimmer(const engine::Vector3& position, bool onRaft = false);
    // The first registered shark; fails the test when there is none.
    Shark& shark();

private:
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::App> app_;
    engine::Ref<Torvane::EntitiesManager> entities_;
    engine::Ref<SaveLoadManager> saves_;
    engine::Ref<EnemyManager> enemies_;
    engine::Ref<SettingsGameManager> settings_;
    engine::Ref<SharkAttackIndicator> alarm_;
    engine::Ref<Torvane::GameManager> game_;
};

// One offline game; its shark is made by the registry as after a load.
class SharkWorldTest : public testing::Test {
protected:
    SharkWorldTest();
    ~SharkWorldTest() override;

    // Steps through that much simulated time.
    void StepSeconds(float seconds);
    // The registry's new shark under the behaviour, turned to face +z at the place.
    Shark& MakeShark(SharkBehavior behavior, const engine::Vector3& position);

    std::unique_ptr<SharkPeer> world_;
};

// A host (the master) and a guest in one loopback room.
class SharkRoomTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps both apps until done, at most `frames` frames; whether it came true.
    bool StepUntil(const std::function<bool()>& done, int frames = 200);
    void StepBoth(int frames);

    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::unique_ptr<SharkPeer> host_;
    std::unique_ptr<SharkPeer> guest_;
};

}  // namespace shark_test
