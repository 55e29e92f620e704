/*
 * Runs one animal place from request to respawn. Spawn asks for the template, and Create makes the
 * animal once the answer arrives and records which network life it has. Update follows its
 * position for as long as the object is still this place's animal. Respawn removes that animal if
 * it is still owned and spawns a new one at the recorded position.
 */
#include "game/world/generation/IslandAnimalSpawner.hpp"

#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/world/generation/GroundBelow.hpp"

namespace Torvane::Island {

void IslandAnimalSpawner::Spawn() {
    Spawn(std::nullopt);
}

void IslandAnimalSpawner::Spawn(std::optional<engine::Vector3> moveTo) {
    // The template may arrive after this place is destroyed; the callback then finds the reference
    // empty and stops.
    const engine::Ref<IslandAnimalSpawner> self(*this);
    try {
        AssetsPreloader::GetGameTemplate(
            _animalReference, [self, moveTo](const AssetDownloadResponse<GameTemplate>& response) {
                if (!self) return;
                if (!response.result) {
                    engine::LogWarning("No animal template arrived for " + self->_animalReference,
                                       self.get());
                    return;
                }
                self->Create(response.result->templateName, moveTo);
            });
    } catch (const std::exception& failure) {
        engine::LogWarning(std::string("The animal place is skipped: ") + failure.what(), this);
    }
}

void IslandAnimalSpawner::Create(const std::string& templateName, std::optional<engine::Vector3> moveTo) {
    const engine::Vector3 ground = GroundBelow(transform().position(), kGroundRay);
    engine::SceneObject* made = nullptr;
    // Registration comes before the room checks, so a guest registers the template too although it
    // makes no animal itself.
    NetTemplatePool::Register(templateName);
    if (LobbyController::InRoom()) {
        // On a guest `spawned` stays false, so Respawn does nothing there either.
        if (!LobbyController::IsMasterClient()) return;
        made = engine::RoomService::Get().Instantiate(templateName, ground, transform().rotation());
    } else {
        made = engine::App::Current().templates().Instantiate(templateName, ground, transform().rotation());
    }
    if (!made) return;
    animal = engine::Ref<engine::SceneObject>(*made);
    const engine::NetworkView* view = made->GetComponent<engine::NetworkView>();
    // An animal without a network view gets 0, which OwnsAnimal reads as made locally.
    animalInstantiation_ = view ? view->instantiationId() : 0;
    if (moveTo) made->transform().SetPosition(*moveTo);
    // Recorded after the move, so a Respawn before the next Update already has the right position.
    lastPosition = made->transform().position();
    spawned = true;
}

bool IslandAnimalSpawner::OwnsAnimal() const {
    // A local animal is not reused by the network, so a live reference is enough.
    if (!animal || animalInstantiation_ <= 0) return static_cast<bool>(animal);
    const engine::NetworkView* view = animal->GetComponent<engine::NetworkView>();
    // If the animal was made with id 7 and its object now carries id 9, it belongs to another
    // place and must not be destroyed or followed.
    return animal->activeSelf() && view && view->instantiationId() == animalInstantiation_;
}

void IslandAnimalSpawner::Respawn() {
    if (!spawned) return;
    if (OwnsAnimal()) {
        const engine::NetworkView* view = animal->GetComponent<engine::NetworkView>();
        // The room is asked to destroy only a networked animal that is not part of the scene; in
        // the other cases, or when the room refuses, the object is destroyed locally.
        if (!view || view->isSceneView() || !engine::RoomService::Get().Destroy(*animal))
            engine::Destroy(*animal);
    }
    // With the reference cleared, Update leaves `lastPosition` alone until the new animal exists.
    animal = {};
    Spawn(lastPosition);
}

void IslandAnimalSpawner::Update() {
    // Without the ownership check, a reused copy would overwrite the position with that of another
    // place's animal.
    if (OwnsAnimal()) lastPosition = animal->transform().position();
}

}  // namespace Torvane::Island
