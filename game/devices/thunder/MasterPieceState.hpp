#pragma once

#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/net/NetValue.hpp"

namespace engine {
struct MessageInfo;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

// The state of a piece that the room's master decides and streams to the other peers.
namespace MasterPieceState {

// In a room, and not its master: the master's stream decides the state here.
bool FollowsMaster();
// Sent only in a room, only by its master and only when the local player has its channel.
void Send(const Torvane::Building::BasePoolingBuilding& piece, engine::ObjectArray data);
// The state came from the master; otherwise a warning and false.
bool FromMaster(const Torvane::Building::BasePoolingBuilding& piece, const engine::MessageInfo& info);
// A state of another shape than expected is dropped with a warning.
void WarnMalformed(const Torvane::Building::BasePoolingBuilding& piece, const engine::ObjectArray& data);

// The values when the data hold exactly these types in this order, else none.
template <class... T>
std::optional<std::tuple<T...>> Read(const engine::ObjectArray& data) {
    if (data.size() != sizeof...(T)) return std::nullopt;
    return [&data]<std::size_t... I>(std::index_sequence<I...>)->std::optional<std::tuple<T...>> {
        if (!(data[I].template Is<T>() && ...)) return std::nullopt;
        return std::tuple<T...>{*data[I].template As<T>()...};
    }
    (std::index_sequence_for<T...>{});
}

}  // namespace MasterPieceState
