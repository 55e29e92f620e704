#pragma once

namespace content {

// The raft scene's water, raft and weather ambience and the camera bridge's sensitivity listener.
void AddRaftSounds();
// The island scene's ambience, one of the island loops at random.
void AddIslandSounds();

}  // namespace content
