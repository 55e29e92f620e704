#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/render/Renderer.hpp"

class AbstractDamagable;

namespace engine {
class NetworkView;
}

// The poison's tint on every peer: the entity's meshes turn green, a player's customized body too
// (its own colours come back afterwards), and a player's poisoned flag follows.
class PoisonBuffView : public engine::Behaviour, public engine::RpcReceiver {
public:
    std::vector<engine::Ref<engine::Renderer>> MeshRenderers;
    engine::Color poisonedColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<engine::Renderer>> thirdPersonMeshs;   // a player's body, gathered in a room
    std::map<const engine::Renderer*, engine::Color> meshToColor;  // body colours before the tint

    void UpdateView(bool hasPoison, AbstractDamagable* damagable);
    void RPC_UpdateView(bool hasPoison, int32_t DamagableId);

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::NetworkView> view_;
};
