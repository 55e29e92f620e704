#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/net/client/ClientContext.hpp"

namespace engine {

class NetworkView;

// Network views by id and what travels between them: remote calls, raised events and the
// stream updates written at the serialization rate.
class ViewTraffic {
public:
    using Clock = std::function<int32_t()>;
    // `serverTime` reads the server's clock as estimated by the link.
    ViewTraffic(ClientContext& context, Clock serverTime)
        : context_(context), serverTime_(std::move(serverTime)) {}

    int sendRate() const { return sendRate_; }
    void SetSendRate(int perSecond);
    int serializationRate() const { return serializationRate_; }
    void SetSerializationRate(int perSecond);

    NetworkView* FindView(int32_t viewId) const;
    bool HasView(int32_t viewId) const { return views_.count(viewId) > 0; }
    void RegisterView(NetworkView& view);
    void UnregisterView(NetworkView& view);
    bool SendRpc(NetworkView& view, const std::string& method, std::optional<protocol::RpcTargetCode> target,
                 int32_t actor, const ObjectArray& arguments);
    bool RaiseEvent(uint8_t code, const ObjectArray& content);

    void HandleRpc(const protocol::RpcCall& call);
    void HandleEvent(const protocol::EventCall& call);
    void HandleStream(const protocol::StreamUpdate& update);
    // Writes the local views' streams when the serialization interval has passed.
    void Serialize();

private:
    ClientContext& context_;
    Clock serverTime_;
    std::map<int32_t, NetworkView*> views_;
    double nextSerializeAt_ = 0.0;
    int sendRate_ = 10;
    int serializationRate_ = 10;
};

}  // namespace engine
