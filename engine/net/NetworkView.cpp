/*
 * Links one object to the room: it answers who owns the object, finds the components that stream
 * through it, and passes remote calls both ways. Outgoing calls go to the room service together
 * with this view, and incoming ones are offered to the object's components in turn. Ownership is
 * worked out on each query from the current room, so a scene view follows a change of master
 * without being updated. The view is registered with the service only between enabling and
 * disabling.
 */
#include "engine/net/NetworkView.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/RoomService.hpp"

namespace engine {

// Falls back to 0 for a scene view outside a room, where there is no master to ask.
int32_t NetworkView::effectiveOwner() const {
    if (!isSceneView()) return ownerActor_;
    const Room* room = RoomService::Get().currentRoom();
    return room ? room->masterClientId() : 0;
}

bool NetworkView::IsMine() const {
    const RoomService& service = RoomService::Get();
    // Must come before the comparison: outside a room nobody else could own the object, so local
    // code may control it.
    if (!service.InRoom()) return true;
    return effectiveOwner() == service.localPlayer().actorNumber;
}

const RoomPlayer* NetworkView::owner() const {
    const Room* room = RoomService::Get().currentRoom();
    return room ? room->GetPlayer(effectiveOwner()) : nullptr;
}

// Replaces the former list. Passing an empty one brings back the automatic search in observers().
void NetworkView::SetObserved(std::vector<Component*> observed) {
    observed_.clear();
    for (Component* component : observed) observed_.emplace_back(component);
}

std::vector<StreamObserver*> NetworkView::observers() const {
    std::vector<StreamObserver*> found;
    if (observed_.empty()) {
        for (Component* component : gameObject().GetComponents<Component>())
            if (auto* observer = dynamic_cast<StreamObserver*>(component)) found.push_back(observer);
        return found;
    }
    // An explicit list is taken in its given order. An empty reference or a component that is not
    // a stream observer is left out, and the automatic search does not step in even if nothing
    // remains.
    for (const Ref<Component>& component : observed_)
        if (auto* observer = dynamic_cast<StreamObserver*>(component.get())) found.push_back(observer);
    return found;
}

bool NetworkView::SendRpc(const std::string& method, std::optional<RpcTarget> target, int32_t actor,
                          ObjectArray arguments) {
    std::optional<protocol::RpcTargetCode> code;
    // The cast relies on RpcTarget having the same order as the first three RpcTargetCode values.
    // A call to a single player arrives without a target, so the code stays empty and the actor
    // number names the receiver.
    if (target) code = static_cast<protocol::RpcTargetCode>(*target);
    return RoomService::Get().SendRpc(*this, method, code, actor, arguments);
}

void NetworkView::Receive(const std::string& method, const ObjectArray& arguments, const MessageInfo& info) {
    const int32_t master =
        RoomService::Get().currentRoom() ? RoomService::Get().currentRoom()->masterClientId() : 0;
    for (Component* component : gameObject().GetComponents<Component>()) {
        auto* receiver = dynamic_cast<RpcReceiver*>(component);
        if (!receiver) continue;
        const RpcTableBase& table = receiver->rpcTable();
        if (!table.Has(method)) continue;
        // The table gets the current owner, the master and the local actor along with the sender,
        // so it can judge whether this sender may make the call. A refusal or bad arguments ends
        // the search; later components with the same method are not tried.
        switch (table.Invoke(*receiver, method, arguments, info, effectiveOwner(), master,
                             RoomService::Get().localPlayer().actorNumber)) {
            case RpcOutcome::Called:
                return;
            case RpcOutcome::NotAllowed:
                LogWarning("Dropped remote call '" + method + "' from actor " +
                               std::to_string(info.sender.actorNumber) + ": the sender may not send it",
                           this);
                return;
            case RpcOutcome::WrongArguments:
                LogWarning("Dropped remote call '" + method + "' from actor " +
                               std::to_string(info.sender.actorNumber) + ": wrong arguments " +
                               ToString(arguments),
                           this);
                return;
            case RpcOutcome::NotFound:
                // Leaves only the switch, so the loop goes on with the next component.
                break;
        }
    }
    LogWarning("Remote call '" + method + "' has no handler on view " + std::to_string(viewId_), this);
}

void NetworkView::OnEnable() {
    RoomService::Get().RegisterView(*this);
}

void NetworkView::OnDisable() {
    RoomService::Get().UnregisterView(*this);
}

}  // namespace engine
