/*
 * Counts the collected island items against the island's totals. A finished generation supplies
 * the tally, which is sorted for display and handed to the HUD list and the full journal. Each
 * pickup then runs through one counting method, called directly on the peer that picked up and
 * remotely on the others. That method refreshes the windows and opens the completion window once
 * every total is reached, while game state changes show or hide the HUD list.
 */
#include "game/world/IslandPickableUIListener.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/ui/island/IslandResourceCompleteWindow.hpp"
#include "game/ui/island/IslandResourceFullWindow.hpp"
#include "game/ui/island/IslandResourceShortWindow.hpp"
#include "game/world/IslandScene.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::Island::IslandResourceCollector;

using Torvane::Island::OnIsland;

}  // namespace

const engine::RpcTableBase& IslandPickableUIListener::rpcTable() const {
    // The table is built on first use and shared by all instances. The name must match the one
    // OnPickup sends.
    static const auto table = engine::RpcTable<IslandPickableUIListener>().Add(
        "RPC_CountItem", engine::RpcSender::AnyMember, &IslandPickableUIListener::RPC_CountItem);
    return table;
}

void IslandPickableUIListener::Start() {
    IslandResourceCollector::GenerationCompleted().Subscribe(
        this, &IslandPickableUIListener::OnGenerationCompleted);
    GameManager::GameStateSetted().Subscribe(this, &IslandPickableUIListener::OnGameStateChanged);
}

void IslandPickableUIListener::OnDestroy() {
    // Both events are reached statically and can outlive this object, so its subscriptions must
    // end with it.
    IslandResourceCollector::GenerationCompleted().UnsubscribeOwner(this);
    GameManager::GameStateSetted().UnsubscribeOwner(this);
}

void IslandPickableUIListener::OnGenerationCompleted(IslandResourceCollector& collector) {
    _sortedDictionary = collector.Items();
    // The weight is the item's place in _sortWeight. With the default list ChestIsland weighs 0,
    // Letter 2 and an unlisted item -1. Items of equal weight keep the collector's order because
    // the sort is stable.
    const auto weight = [this](ItemType itemType) {
        const auto found = std::find(_sortWeight.begin(), _sortWeight.end(), itemType);
        return found == _sortWeight.end() ? -1 : static_cast<int>(found - _sortWeight.begin());
    };
    std::stable_sort(_sortedDictionary.begin(), _sortedDictionary.end(),
                     [&weight](const auto& a, const auto& b) { return weight(a.first) < weight(b.first); });
    if (_shortWindow) _shortWindow->Init(_sortedDictionary, _sortWeight);
    if (_fullInfoWindow) _fullInfoWindow->Init(_sortedDictionary);
}

void IslandPickableUIListener::OnPickup(ItemType itemType, int32_t count) {
    const bool listed = std::any_of(_sortedDictionary.begin(), _sortedDictionary.end(),
                                    [itemType](const auto& entry) { return entry.first == itemType; });
    // Items outside the tally are neither counted nor sent.
    if (!listed) return;
    // The local count is made here because the remote call goes to the others only.
    RPC_CountItem(itemType, count);
    if (!LobbyController::InRoom()) return;
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_CountItem", engine::RpcTarget::Others, itemType, count);
}

void IslandPickableUIListener::RPC_CountItem(ItemType itemType, int32_t count) {
    // Any member may send a count, and a negative one would lower the tally.
    if (count < 1) {
        engine::LogWarning("RPC_CountItem: a count of " + std::to_string(count) + " is dropped", this);
        return;
    }
    const auto found = std::find_if(_sortedDictionary.begin(), _sortedDictionary.end(),
                                    [itemType](const auto& entry) { return entry.first == itemType; });
    if (found == _sortedDictionary.end()) return;
    found->second->Current += count;
    if (_shortWindow) _shortWindow->UpdateView();
    if (_fullInfoWindow) _fullInfoWindow->UpdateView();
    if (!IsCompleteAll()) return;
    if (auto* game = GameManager::Instance()) game->ChangeState(GameState::DialogWindow);
    if (_shortWindow) _shortWindow->CloseWindow();
    if (_completeWindow) _completeWindow->OpenWindow();
}

// An empty tally counts as complete, since there is no entry to fail the test. This also keeps the
// journal key without effect until a tally exists.
bool IslandPickableUIListener::IsCompleteAll() const {
    return std::all_of(_sortedDictionary.begin(), _sortedDictionary.end(),
                       [](const auto& entry) { return entry.second->Current >= entry.second->Total; });
}

float IslandPickableUIListener::GetProgress() const {
    // Progress is taken over the pooled counts: 3 of 4 and 1 of 6 give 4 / 10 = 0.4. A surplus of
    // one item can offset a lack of another, so 6 of 4 and 4 of 6 give 1.0 although one total is
    // not reached; completion has to be asked of IsCompleteAll.
    int64_t current = 0;
    int64_t total = 0;
    for (const auto& [itemType, counter] : _sortedDictionary) {
        current += counter->Current;
        total += counter->Total;
    }
    if (total <= 0) return 0.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f);
}

void IslandPickableUIListener::Update() {
    const auto* input = Torvane::InputSystem::InputController::Instance();
    const GameManager* game = GameManager::Instance();
    if (!input || !input->Input().islandResourceJournalDown || !game) return;
    if (OnIsland() && game->gameState() == GameState::InGame && !IsCompleteAll()) Button_OpenFull();
}

void IslandPickableUIListener::Button_OpenFull() {
    GameManager* game = GameManager::Instance();
    // The state is tested again because this method can be called without passing through Update.
    if (!game || game->gameState() != GameState::InGame) return;
    game->ChangeState(GameState::DialogWindow);
    if (!_fullInfoWindow) return;
    _fullInfoWindow->SetProgress(GetProgress());
    _fullInfoWindow->OpenWindow();
}

void IslandPickableUIListener::OnGameStateChanged(GameState state) {
    if (!_shortWindow) return;
    const bool shown =
        state == GameState::InGame || state == GameState::CraftMenu || state == GameState::BuildingMenu;
    // Off the island the list is closed in every state.
    if (OnIsland() && shown)
        _shortWindow->OpenWindow();
    else
        _shortWindow->CloseWindow();
}
