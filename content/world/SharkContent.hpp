#pragma once

namespace engine {
class App;
class Transform;
}  // namespace engine
namespace Torvane::UI {
class SharkAttackIndicator;
}
class EnemyManager;

namespace content {

inline constexpr const char* kSharkTemplate = "Shark";
inline constexpr const char* kSharkNetTemplate = "SharkNet";

// The shark's animator and its offline and network templates.
void RegisterSharks(engine::App& app);
// The registry's templates and the spawn point of a new shark.
void SetUpSharks(EnemyManager& enemies);
// The HUD's shark alarm, hidden, with its animator's "Step2" state for the red alarm.
Torvane::UI::SharkAttackIndicator& AddSharkAttackIndicator(engine::Transform& hud);

}  // namespace content
