#pragma once

#include <string>
#include <vector>

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace content {

inline constexpr const char* kLostDovoSmallTemplate = "LostRafts/LostDovoSmall";
inline constexpr const char* kLostDovoStoreTemplate = "LostRafts/LostDovoStore";

// The lost raft kinds, each a whole prebuilt raft with its own world document and chests.
void RegisterLostRafts(engine::App& app);
std::vector<std::string> LostDovoTemplates();
// The lost rafts' schedule on the transport manager's object, driven by that manager.
void AddLostDovoSchedule(engine::SceneObject& managers);

}  // namespace content
