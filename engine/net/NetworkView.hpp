#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"

namespace engine {

enum class RpcTarget { All, Others, MasterClient };

// Makes its object known to the room: an id shared by every peer, an owner, remote calls to the
// object's components and the streams of its observers. Views placed in a scene carry a fixed
// id below 100000 and belong to the master client; objects made over the network get theirs
// from the room service.
class NetworkView final : public Behaviour {
public:
    int32_t viewId() const { return viewId_; }
    // For views placed in scenes and templates; takes effect when the view is enabled.
    void SetViewId(int32_t viewId) { viewId_ = viewId; }
    int32_t instantiationId() const { return instantiationId_; }
    uint8_t group() const { return group_; }
    const ObjectArray& instantiationData() const { return instantiationData_; }
    // 0 for a scene view, which the master client owns.
    int32_t ownerActorNumber() const { return ownerActor_; }
    bool isSceneView() const { return ownerActor_ == 0; }
    // The actor number that owns the view now (the master's for a scene view).
    int32_t effectiveOwner() const;
    // Owned by the local client; true outside a room.
    bool IsMine() const;
    const RoomPlayer* owner() const;

    // Components that stream through this view, in order; empty: every stream observer on the object.
    void SetObserved(std::vector<Component*> observed);
    std::vector<StreamObserver*> observers() const;

    template <class... Args>
    bool RPC(const std::string& method, RpcTarget target, Args&&... args) {
        return SendRpc(method, target, 0, ObjectArray{ToNetValue(std::forward<Args>(args))...});
    }
    template <class... Args>
    bool RPC(const std::string& method, const RoomPlayer& player, Args&&... args) {
        return SendRpc(method, std::nullopt, player.actorNumber,
                       ObjectArray{ToNetValue(std::forward<Args>(args))...});
    }

    // Runs a received call on the first component of the object whose table has the method.
    void Receive(const std::string& method, const ObjectArray& arguments, const MessageInfo& info);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ViewTraffic;
    friend class NetObjects;

    bool SendRpc(const std::string& method, std::optional<RpcTarget> target, int32_t actor,
                 ObjectArray arguments);

    int32_t viewId_ = 0;
    int32_t instantiationId_ = 0;
    int32_t ownerActor_ = 0;
    uint8_t group_ = 0;
    ObjectArray instantiationData_;
    std::vector<Ref<Component>> observed_;
    bool registered_ = false;
};

}  // namespace engine
