#pragma once

namespace engine {
class App;
}

namespace content {

// The journal row template.
void RegisterIslandResourceTemplates(engine::App& app);
// The island scene's journal: its three windows under the interface and the listener on a scene
// view of its own.
void AddIslandResourceJournal();

}  // namespace content
