/*
 * Reads the client's online flag and ties a change callback to the lifetime of a Subscription
 * object.
 */
#include "game/ui/online/OnlineFlag.hpp"

#include <utility>

#include "game/modules/pelorin/frame/z_Pelorin.hpp"

namespace OnlineFlag {

bool IsOnline() {
    const Pelorin::z_Pelorin* client = Pelorin::z_Pelorin::Instance();
    return client && client->isOnline.Value();
}

void Subscription::Subscribe(std::function<void(bool)> onChanged) {
    Reset();
    Pelorin::z_Pelorin* client = Pelorin::z_Pelorin::Instance();
    if (!client) return;
    // The client is kept with the id because the id must be returned to the same event that issued
    // it, even if Instance() later differs.
    client_ = engine::Ref<Pelorin::z_Pelorin>(*client);
    id_ = client->isOnline.onChanged1().Subscribe(
        [onChanged = std::move(onChanged)](const bool& online) { onChanged(online); });
}

void Subscription::Reset() {
    if (client_) client_->isOnline.onChanged1().Unsubscribe(id_);
    client_.Reset();
    id_ = 0;
}

}  // namespace OnlineFlag
