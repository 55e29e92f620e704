#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The raft scene's bounds keeper with its initial data: the flying box 100 x 50 x 100 above
// height 1 and the spawning areas of a raft without floors.
engine::SceneObject& AddRaftBounds();

}  // namespace content
