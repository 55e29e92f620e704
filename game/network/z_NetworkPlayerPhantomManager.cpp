/*
 * Keeps one phantom for each player the server lists. A connection subscribes to the position
 * lists; each list is stored and its records are handed to existing phantoms or to new ones made
 * from the template. Update works from the stored list at intervals and destroys phantoms it no
 * longer names, so a player disappears up to one clean-up interval after leaving the list.
 */
#include "game/network/z_NetworkPlayerPhantomManager.hpp"

#include <set>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/network/z_NetworkManager.hpp"
#include "game/network/z_NetworkPlayerPhantom.hpp"
#include "game/utils/EngineClock.hpp"

void z_NetworkPlayerPhantomManager::OnEnable() {
    if (z_NetworkManager* network = z_NetworkManager::Instance()) {
        // Unsubscribing first keeps a single subscription however often the component is enabled.
        network->onConnected().Unsubscribe(this, &z_NetworkPlayerPhantomManager::OnConnected);
        network->onConnected().Subscribe(this, &z_NetworkPlayerPhantomManager::OnConnected);
    }
}

void z_NetworkPlayerPhantomManager::OnDisable() {
    if (z_NetworkManager* network = z_NetworkManager::Instance())
        network->onConnected().Unsubscribe(this, &z_NetworkPlayerPhantomManager::OnConnected);
}

void z_NetworkPlayerPhantomManager::OnConnected() {
    z_NetworkManager* network = z_NetworkManager::Instance();
    if (!network) return;
    // The handler can outlive this manager, so it holds a reference it can test before each use.
    const engine::Ref<z_NetworkPlayerPhantomManager> self(*this);
    network->SubscribeToEvent<z_SyncPositionResponse>("syncPositions",
                                                      [self](const z_SyncPositionResponse& response) {
                                                          if (self) self->SyncPositions(response);
                                                      });
}

void z_NetworkPlayerPhantomManager::SyncPositions(const z_SyncPositionResponse& response) {
    lastData = response;
    const z_NetworkManager* network = z_NetworkManager::Instance();
    // While the own id is unknown, no record is filtered out.
    const std::optional<std::string> own = network ? network->networkId() : std::nullopt;
    for (const z_PlayerPhantomData& record : response.data)
        if (debugCreateSelfClone || !own || record.id != *own) SyncPosition(record);
}

void z_NetworkPlayerPhantomManager::SyncPosition(const z_PlayerPhantomData& record) {
    // An entry whose phantom has been destroyed counts as missing; the code below makes a new one
    // and overwrites it.
    if (const auto found = phantoms.find(record.id); found != phantoms.end() && found->second) {
        found->second->SyncTransform(record);
        return;
    }
    engine::SceneObject* made = engine::App::Current().templates().Instantiate(phantomTemplate, &transform());
    auto* phantom = made ? made->GetComponent<z_NetworkPlayerPhantom>() : nullptr;
    if (!phantom) {
        engine::LogError("The phantom template " + phantomTemplate + " makes no phantom", this);
        if (made) engine::Destroy(*made);
        return;
    }
    // The record goes in before the object is switched on, so the phantom already has its target
    // when it starts to run.
    phantom->SyncTransform(record);
    phantoms[record.id] = engine::Ref<z_NetworkPlayerPhantom>(*phantom);
    made->SetActive(true);
}

void z_NetworkPlayerPhantomManager::Update() {
    // Without a list the timer is left alone, so the first clean-up can follow as soon as a list
    // arrives.
    if (engine_clock::Now() < nextCleanupTime_ || !lastData) return;
    nextCleanupTime_ = engine_clock::Now() + cleanupTimeout;
    std::set<std::string> listed;
    for (const z_PlayerPhantomData& record : lastData->data) listed.insert(record.id);
    for (auto phantom = phantoms.begin(); phantom != phantoms.end();) {
        if (listed.contains(phantom->first)) {
            ++phantom;
            continue;
        }
        if (phantom->second) engine::Destroy(phantom->second->gameObject());
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        phantom = phantoms.erase(phantom);
    }
}

void z_NetworkPlayerPhantomManager::RemoveAll() {
    for (auto& [id, phantom] : phantoms)
        if (phantom) engine::Destroy(phantom->gameObject());
    phantoms.clear();
}

void z_NetworkPlayerPhantomManager::OnPlayerCustomizationChanged(
    const z_PlayerCustomizationNetworkData& look) {
    // A look for a player without a phantom is dropped; a new phantom asks for its look itself.
    if (const auto found = phantoms.find(look.playerId); found != phantoms.end() && found->second)
        found->second->SetCustomization(look);
}
