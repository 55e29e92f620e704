#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/RpcTable.hpp"

class Player;
class PvPFlagBase;
namespace engine {
class Collider;
class NetworkView;
class SceneObject;
}  // namespace engine

// What a flag's sound call announces.
#define PVP_FLAG_EVENTS(X) X(deliver_flag, 0) X(get_flag, 1) X(return_flag, 2)
DRIFTWOOD_ENUM(PvPFlagEvent, int32_t, PVP_FLAG_EVENTS)
#undef PVP_FLAG_EVENTS

// A team's flag in capture the flag. The room's master owns every flag and takes every decision:
// an enemy who touches it carries it, a team mate who touches it dropped returns it, a carrier who
// touches his own flag at its base delivers it. Each client shows its own team's flag blue.
class PvPFlag : public engine::Behaviour, public engine::RpcReceiver, public engine::NetInstantiateListener {
public:
    engine::Ref<PvPFlagBase> Base;  // set on the client that spawned it
    int32_t TeamId = 0;
    bool IsAtBase = false;
    float AutoReturnToBaseTime = 10.0f;
    engine::Ref<engine::SceneObject> BlueFlag;
    engine::Ref<engine::SceneObject> RedFlag;
    float autoReturnToBaseTimeElapsed = 0.0f;
    engine::Ref<Player> carrier;

    void AttachToPlayer(int32_t viewId);
    void DetachFromPlayer();
    void SendSoundEvent(PvPFlagEvent event, int32_t teamId);
    void RPC_PlaySound(PvPFlagEvent event, int32_t teamId);
    void CallDestroy();
    void RPC_DestroyOnOwner();
    void UpdateView();
    // What a trigger contact decides, on the flag's owner: a capture when a carrier brings the
    // other flag here while this one stands at its base; a take or a return for a player.
    void OnContactWithFlag(PvPFlag* other);
    void OnContactWithPlayer(Player* player);

    const engine::RpcTableBase& rpcTable() const override;
    void OnNetInstantiate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::NetworkView* View() const;
    bool Decides() const;
    void ReturnToBase();
    void Net_AttachToPlayer(int32_t viewId);
};
