#pragma once

namespace engine {
class App;
}

namespace content {

// Registers the preload, raft, island and intro cutscene scenes.
void RegisterGameScenes(engine::App& app);

}  // namespace content
