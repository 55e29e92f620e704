#pragma once

namespace engine {
class App;
}

namespace content {

// The conversations of content/data/dialogue, in the app's dialogue system.
void RegisterDialogues(engine::App& app);
// The scene object that provides the captain's dialogue functions.
void AddDialogManager();

}  // namespace content
