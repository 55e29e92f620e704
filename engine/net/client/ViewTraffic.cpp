/*
 * Carries remote calls, events and continuous view state between this client and the room. Views
 * are found by id in views_, which holds plain pointers, so a view must be unregistered before it
 * goes away. Serialize collects the values of the local player's views at a limited rate, and
 * HandleStream hands them to the matching observers on the other side. Values are encoded on
 * sending and decoded on arrival with the context's custom types.
 */
#include "engine/net/client/ViewTraffic.hpp"

#include "engine/core/App.hpp"
#include "engine/net/NetworkView.hpp"

namespace engine {

using namespace protocol;

// Also resets the serialization rate, so a separate one must be set after this call. Rates below 1
// become 1, which keeps the division in Serialize valid.
void ViewTraffic::SetSendRate(int perSecond) {
    sendRate_ = std::max(1, perSecond);
    serializationRate_ = sendRate_;
}

void ViewTraffic::SetSerializationRate(int perSecond) {
    serializationRate_ = std::max(1, perSecond);
}

NetworkView* ViewTraffic::FindView(int32_t viewId) const {
    const auto it = views_.find(viewId);
    return it == views_.end() ? nullptr : it->second;
}

// The first view to take an id keeps it; a second one is reported and stays unregistered.
// Registering the same view again is harmless.
void ViewTraffic::RegisterView(NetworkView& view) {
    if (view.viewId() <= 0) return;
    auto [it, inserted] = views_.emplace(view.viewId(), &view);
    if (!inserted && it->second != &view) {
        LogError("Two network views share the id " + std::to_string(view.viewId()), &view);
        return;
    }
    view.registered_ = true;
}

void ViewTraffic::UnregisterView(NetworkView& view) {
    if (!view.registered_) return;
    view.registered_ = false;
    // The entry goes only if it points to this view. The lookup uses the current id, so an id must
    // not change while its view is registered.
    if (const auto it = views_.find(view.viewId()); it != views_.end() && it->second == &view)
        views_.erase(it);
}

bool ViewTraffic::SendRpc(NetworkView& view, const std::string& method, std::optional<RpcTargetCode> target,
                          int32_t actor, const ObjectArray& arguments) {
    if (!context_.InRoom()) {
        LogError("RPC '" + method + "' needs a room", &view);
        return false;
    }
    if (view.viewId() <= 0) {
        LogError("RPC '" + method + "' on a view without an id", &view);
        return false;
    }
    // Without a target group the call goes to the single player named by `actor`.
    return context_.Send(Rpc{view.viewId(), method, target.value_or(RpcTargetCode::Player), actor,
                             EncodeValues(arguments, context_.customTypes)});
}

bool ViewTraffic::RaiseEvent(uint8_t code, const ObjectArray& content) {
    if (!context_.InRoom() || code > kMaxUserEventCode) {
        LogError("RaiseEvent: needs a room and a code from 0 to " + std::to_string(kMaxUserEventCode));
        return false;
    }
    return context_.Send(protocol::RaiseEvent{code, EncodeValues(content, context_.customTypes)});
}

void ViewTraffic::HandleRpc(const RpcCall& call) {
    if (!context_.room) return;
    NetworkView* view = FindView(call.viewId);
    if (!view) {
        LogWarning("Remote call '" + call.method + "' for the missing view " + std::to_string(call.viewId));
        return;
    }
    const ObjectArray arguments = DecodeValues(call.arguments, context_.customTypes);
    view->Receive(call.method, arguments, context_.MakeInfo(call.sender, call.serverTime, view));
}

void ViewTraffic::HandleEvent(const EventCall& call) {
    if (!context_.room) return;
    EventData event{call.code, call.sender, DecodeValues(call.payload, context_.customTypes),
                    call.serverTime};
    context_.Notify([&](RoomCallbacks& c) { c.OnEvent(event); });
}

void ViewTraffic::HandleStream(const StreamUpdate& update) {
    if (!context_.room) return;
    NetworkView* view = FindView(update.viewId);
    // Only the owner may move a view, so values from anyone else, such as a former owner, are
    // dropped.
    if (!view || view->effectiveOwner() != update.sender) return;
    const MessageInfo info = context_.MakeInfo(update.sender, update.sendTime, view);
    const ObjectArray shares = DecodeValues(update.values, context_.customTypes);
    const auto observers = view->observers();
    // Shares belong to observers by position. If the counts differ, the surplus on either side is
    // ignored.
    for (size_t i = 0; i < observers.size() && i < shares.size(); ++i) {
        const ObjectArray* share = shares[i].As<ObjectArray>();
        // An empty share means that the observer wrote nothing on the sending side, so it is not
        // called.
        if (!share || share->empty()) continue;
        ViewStream stream = ViewStream::ForReading(*share);
        observers[i]->OnSerializeView(stream, info);
    }
}

void ViewTraffic::Serialize() {
    const double now = App::Current().time().unscaledTime();
    // The small tolerance keeps a rounding error from delaying a due pass to the next call.
    if (now + 1e-6 < nextSerializeAt_) return;
    // Counted from now and not from the missed time, so a long pause is followed by one pass, not
    // several. A rate of 10 gives 0.1 seconds.
    nextSerializeAt_ = now + 1.0 / serializationRate_;
    const int32_t timestamp = serverTime_();
    // Copied because an observer may register or unregister views while it writes, which would
    // disturb a loop over the map.
    std::vector<NetworkView*> views;
    for (const auto& [id, view] : views_) views.push_back(view);
    for (NetworkView* view : views) {
        if (!view->IsMine() || !view->isActiveAndEnabled()) continue;
        const auto observers = view->observers();
        if (observers.empty()) continue;
        // Each observer's values travel as its own share, so one that writes nothing or reads
        // less never shifts the next.
        const MessageInfo info = context_.MakeInfo(context_.localActor, timestamp, view);
        ObjectArray shares;
        bool wrote = false;
        for (StreamObserver* observer : observers) {
            ViewStream stream = ViewStream::ForWriting();
            observer->OnSerializeView(stream, info);
            wrote = wrote || stream.Count() > 0;
            shares.emplace_back(stream.values());
        }
        // If no observer wrote anything, nothing is sent. If one did, the empty shares travel too,
        // to keep the positions.
        if (!wrote) continue;
        // Unreliable delivery suits values that the next pass replaces anyway.
        context_.Send(Stream{view->viewId(), timestamp, EncodeValues(shares, context_.customTypes)},
                      Delivery::Unreliable);
    }
}

}  // namespace engine
