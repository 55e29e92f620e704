#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace content {

// The conversations of content/data/dialogue, in the app's dialogue system.
void RegisterDialogues(engine::App& app);
// The scene object that provides the captain's dialogue functions.
void AddDialogManager();
// The camera that looks at the captain while he talks, under his object, with its trigger on the
// trader's object, which stays active while the captain may be hidden.
void AddCaptainDialogCamera(engine::SceneObject& captainObject, engine::SceneObject& trader);

}  // namespace content
