#pragma once

namespace Torvane::Building {

class BasePoolingBuilding;

// Takes a piece of the player's raft and everything standing on it down, without resources: each
// piece of the raft tree from it downwards is marked removed, then deletes its record and returns
// to its pool, in the tree's pre-order. Nothing happens for a piece the tree does not hold.
void RemoveWithStanding(BasePoolingBuilding& piece);

}  // namespace Torvane::Building
