#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/ViewStream.hpp"

namespace engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

namespace Torvane::AI {

#define SHARK_VIEW_TYPES(X) \
    X(None, 0)              \
    X(Normal, 1)            \
    X(Zombie, 2)            \
    X(Christmas, 3)
DRIFTWOOD_ENUM(SharkViewType, int32_t, SHARK_VIEW_TYPES)
#undef SHARK_VIEW_TYPES

// A shark's look (normal, zombie or Christmas), kept equal on every peer by the owner's stream.
class SharkView : public engine::Behaviour, public engine::StreamObserver {
public:
    SharkViewType sharkViewType = SharkViewType::Normal;
    engine::Ref<engine::Renderer> sharkRenderer;
    std::shared_ptr<engine::Material> normalSharkMaterial;
    std::shared_ptr<engine::Material> zombieSharkMaterial;
    std::shared_ptr<engine::Material> christmasSharkMaterial;
    engine::Ref<engine::SceneObject> christmasSharkHat;

    // Christmas during its event, else Normal; not forced.
    void InitLook();
    // A new shark's look: Christmas during its event, else a coin toss between Zombie and Normal.
    void OnResurect();
    // Nothing when unchanged. Unforced, Christmas and Zombie are taken only during their events.
    void SetSharkType(SharkViewType value, bool force);
    void UpdateView();
    bool IsZombie() const { return sharkViewType == SharkViewType::Zombie; }
    void SetZombieForce() { SetSharkType(SharkViewType::Zombie, true); }
    void SetNormalSharkForce() { SetSharkType(SharkViewType::Normal, true); }
    void SetChristmasSharkForce() { SetSharkType(SharkViewType::Christmas, true); }

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
};

}  // namespace Torvane::AI
