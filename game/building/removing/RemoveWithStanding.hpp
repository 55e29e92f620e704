#pragma once

struct SavingData;

namespace Torvane::Building {

class BasePoolingBuilding;

// The removal cascade of a piece over a new raft graph of the document: the piece and everything
// standing on it leave; nothing happens for a piece the graph does not hold or without a save
// manager.
void RemoveWithStanding(BasePoolingBuilding& piece, SavingData& document, bool returnResources);

}  // namespace Torvane::Building
