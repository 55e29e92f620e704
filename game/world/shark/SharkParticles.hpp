#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/RpcTable.hpp"

namespace engine {
class NetworkView;
class SceneObject;
}  // namespace engine

namespace Torvane::AI {

#define SHARK_PARTICLES_MODES(X) \
    X(All, 0)                    \
    X(WaterSplash, 1)            \
    X(WoodScraps, 2)
DRIFTWOOD_ENUM(SharkParticlesMode, int32_t, SHARK_PARTICLES_MODES)
#undef SHARK_PARTICLES_MODES

// The water splash and wood scraps of a bite, shown on every peer through the owner's calls.
class SharkParticles : public engine::Behaviour, public engine::RpcReceiver {
public:
    bool canShow = true;
    engine::Ref<engine::SceneObject> waterSplash;
    engine::Ref<engine::SceneObject> woodScraps;

    // Only with the particle setting All; the owner in a room sends "Show" to the others.
    void Show(SharkParticlesMode mode);
    // Both off; the owner in a room sends "Hide" to the others.
    void Hide();

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;

private:
    bool OwnerInRoom() const;

    engine::Ref<engine::NetworkView> netView;
};

}  // namespace Torvane::AI
