#pragma once

namespace content {

// What a world scene shows before real models exist: the main camera looking at the raft, the sun,
// the ambient light and the fog of the render settings, the sea as a water plane and the starting
// raft's floor as a few boxes (a picture only; the raft's pieces are the building system's).
void AddWorldView();

}  // namespace content
