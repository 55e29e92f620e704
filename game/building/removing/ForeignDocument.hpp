#pragma once

struct SavingData;

namespace Torvane::Building {

// Drops from a foreign raft's document (a lost raft's) the records whose piece has gone: no live
// piece, or one that went back to the pool and may serve another raft now. Such a document keeps
// its records when its pieces are removed, so this runs before its building graph is read.
void ForgetGonePieces(SavingData& foreignDocument);

}  // namespace Torvane::Building
