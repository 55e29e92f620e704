/*
 * Takes the booted game from the raft to an island by kayak, as a fixture for the trip tests.
 * SetUp builds the kayak, drops the anchor and stores a page that carries route_; GoAshore then
 * uses the kayak, picks the window's first route and steps the app until the island is playable.
 * Tests can also call those steps one by one, in that order. The steps use fatal assertions, which
 * leave only the function they stand in, so a caller that must stop as well checks
 * HasFatalFailure.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/serial/Record.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/pieces/FlagPieces.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/devices/KayakInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/RouteChoiceWindow.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/PropsController.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace booted_test {

using IslandType = IslandRouteListData::IslandType;

// The first live object of the type in the scene, or null.
template <class T>
T* First() {
    const std::vector<T*> found = engine::FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

inline std::string ActiveScene() {
    return engine::App::Current().scenes().GetActiveScene().name();
}

// The booted game in play on a new raft, headless, with a kayak on the water and an anchor down.
class BootedIslandTripTest : public BootedInGameTest {
protected:
    void SetUp() override {
        BootedInGameTest::SetUp();
        // A fatal failure in the base SetUp returns only from there; without this check the
        // singletons below would be dereferenced after a failed boot.
        if (HasFatalFailure()) return;
        auto& entities = *Torvane::EntitiesManager::Instance();
        auto& kayak = *entities.CreateTemplateObject(Torvane::Building::Enums::BuildItemId::Kayak)
                           .GetComponent<Torvane::Building::KayakBaseBuilding>();
        kayak.transform().SetPosition({0.0f, 0.0f, 8.0f});
        kayak.OnBuildHammer();
        kayak_ = kayak;
        PropsController::Instance()->OnAnchorDown();
        route_.islandSize = IslandRouteListData::IslandSize::Small;
        route_.islandType = IslandType::Island2;
        route_.latitude = "N1.5";
        route_.longitude = "W2";
        // route_ is serialized at this point, so its fields must be filled in first.
        Inventory().AllInventoryCells().at(4)->SetSlotModelAt(
            0, static_cast<int32_t>(Torvane::ItemType::IslandScannerRoutePageSmall), 100, 1, 1,
            engine::SerializeRecord(route_));
    }
    static PlayerInventory& Inventory() { return *Player::Instance()->Inventory; }
    static int32_t Pages() {
        return Inventory().GetCountAtInventory(Torvane::ItemType::IslandScannerRoutePageSmall);
    }
    // The local player uses the kayak, through its gesture.
    void Use(Torvane::Building::KayakBaseBuilding& kayak) {
        KayakInteractionObject* use = kayak.GetComponentInChildren<KayakInteractionObject>(true);
        ASSERT_NE(use, nullptr);
        // Interact is called directly: no aiming or key press is simulated here.
        use->Interact(*Player::Instance(), true);
        app().Step(20);
    }
    // The route window's first row, then travel.
    void TravelFromTheWindow() {
        // Holds only after Use has opened the window, so Use comes first.
        ASSERT_EQ(State(), Torvane::GameState::ChooseRouteIsland);
        RouteChoiceWindow& window = *RouteChoiceWindow::Of(&Ui());
        ASSERT_FALSE(window.listRoutes.empty());
        window.listRoutes.front()->Toggle->SetIsOn(true);
        window.Button_Travel();
    }
    // Ashore on the route's island, in play.
    void GoAshore() {
        Use(*kayak_);
        if (HasFatalFailure()) return;
        TravelFromTheWindow();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StepUntil([this] { return OnIslandInPlay(); }, 3000)) << Errors();
    }
    // The scene's name alone is not enough: island data, player and state must be ready too, so
    // that tests may dereference them right after the wait. The pointers are tested before use
    // because this is polled while scenes change.
    bool OnIslandInPlay() {
        const IslandManager* islands = IslandManager::Instance();
        return ActiveScene() == Torvane::SceneController::IslandSceneName && islands &&
               islands->CurrentIslandData && Player::Instance() && State() == Torvane::GameState::InGame;
    }

    engine::Ref<Torvane::Building::KayakBaseBuilding> kayak_;
    IslandRouteListData route_;
};

}  // namespace booted_test
