#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/RpcTable.hpp"
#include "game/world/transport/TransportType.hpp"

namespace engine {
class NetworkView;
class SceneObject;
}  // namespace engine

// A passing transport. Its object stays active so that its network view keeps receiving calls;
// what "active" shows or hides is its `body` child.
class BaseTransport : public engine::Behaviour,
                      public engine::RpcReceiver,
                      public engine::NetInstantiateListener {
public:
    TransportType type = TransportType::None;
    std::function<void()> onDespawnedMovementAction;
    bool isMove = false;
    engine::Ref<engine::SceneObject> body;  // the look and colliders

    virtual bool IsMoving() const { return isMove; }
    virtual void StartMovement() {}
    virtual void CheckInteract(const engine::Vector3& /*position*/) {}
    virtual bool CanInteract(const engine::Vector3& /*position*/) const { return false; }

    int32_t NetViewId() const;
    bool IsActive() const { return isActive_; }
    void SetDespawnedCallback(std::function<void()> action) { onDespawnedMovementAction = std::move(action); }
    // Shows or hides the transport here and, from the owner of its view in a room, everywhere.
    void SetActive(bool state);
    void RPC_SetActive(bool state);
    // A late peer asks the owner for the transport's state.
    void RPC_CheckActiveState();
    // The position is ahead of the transport or at most `distanceAfterPlayer` behind it.
    bool SeePlayerInteract(const engine::Vector3& position, float distanceAfterPlayer) const;

    const engine::RpcTableBase& rpcTable() const override;
    // Each network life of a replica asks the owner whether it is shown.
    void OnNetInstantiate() override;

protected:
    // The calls every transport takes; a derived class adds its own to this table.
    template <class T>
    static engine::RpcTable<T> TransportRpcTable() {
        engine::RpcTable<T> table;
        table.Add("RPC_SetActive", engine::RpcSender::Owner,
                  static_cast<void (T::*)(bool)>(&BaseTransport::RPC_SetActive));
        table.Add("RPC_CheckActiveState", engine::RpcSender::AnyMember,
                  static_cast<void (T::*)()>(&BaseTransport::RPC_CheckActiveState));
        return table;
    }

    void Awake() override;
    virtual void OnSetActive() {}
    virtual void OnCheckActiveState() {}

    // Runs and keeps the despawn callback.
    void RaiseDespawned();
    // The owner of the view in a room: what it sends, the others receive.
    bool OwnerInRoom() const;
    // Offline, or the owner of the view.
    bool OwnsView() const;
    engine::NetworkView* view() const { return view_.get(); }

private:
    engine::Ref<engine::NetworkView> view_;
    bool isActive_ = true;
};
