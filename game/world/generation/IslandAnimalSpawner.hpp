#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace Torvane::Island {

// One place for an animal: makes the animal from its template (over the network on the room's
// master, locally offline, never on a guest) and remembers where the animal was last.
class IslandAnimalSpawner : public engine::Behaviour {
public:
    static constexpr float kGroundRay = 10.0f;

    engine::Vector3 lastPosition{0.0f};
    engine::Ref<engine::SceneObject> animal;
    bool spawned = false;

    void SetTemplateReference(std::string reference) { _animalReference = std::move(reference); }
    const std::string& TemplateReference() const { return _animalReference; }
    // Requests the template and makes the animal on the ground below when it arrives.
    void Spawn();
    // A spawned animal is made again and, once made, moved to where the old one was last.
    void Respawn();

protected:
    void Update() override;

private:
    void Spawn(std::optional<engine::Vector3> moveTo);
    void Create(const std::string& templateName, std::optional<engine::Vector3> moveTo);
    // The animal this place made is still that animal: a copy handed back to the network's pool
    // may be reused for another place's animal.
    bool OwnsAnimal() const;

    std::string _animalReference;
    int32_t animalInstantiation_ = 0;  // the network life of `animal`; 0 when made locally
};

}  // namespace Torvane::Island
