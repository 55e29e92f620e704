#pragma once

#include <string>

#include "engine/math/Vector.hpp"
#include "engine/physics/Bounds.hpp"

// What the passing transports ask of the world. Downstream is +x, the raft's left side +z; a
// scene without a raft answers the origin.
class TransportDropPickable;

namespace transport_world {

engine::Bounds RaftBounds();
engine::Vector3 RaftLeftSide();
engine::Vector3 RaftDownstreamSide();
// The point `distance` units downstream of the raft's downstream side.
engine::Vector3 DownstreamOfRaft(float distance);
bool ChristmasEventActive();
// The unit direction from `from` to `to` on the water plane; zero when they nearly meet.
engine::Vector3 HorizontalDirection(const engine::Vector3& from, const engine::Vector3& to);
// Within 1 unit of the end of a course along `heading`, or already past it, so that a long frame
// cannot carry a transport beyond its end for good.
// A crate from its template, over the network on the room's master, else locally; null (and an
// error) when the template makes no crate.
TransportDropPickable* MakeDrop(const std::string& templateName, const engine::Vector3& at);

bool ReachedEnd(const engine::Vector3& position, const engine::Vector3& end, const engine::Vector3& heading);

}  // namespace transport_world
