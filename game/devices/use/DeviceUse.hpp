#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/items/ItemType.hpp"

class Player;
namespace engine {
struct Guid;
}
namespace Torvane::UI::Slots {
class SlotModel;
}

// Steps the device use points share: the context button, the action frame, the arms' gestures,
// the hand cell and the records a use refreshes.
namespace DeviceUse {

// A use goes ahead in this frame: forced (a replay) or the action button went down.
bool Act(bool forceAction);
// The context interact button, shown for a local user only.
void Show(const Player& instigator);
void HideButton(const Player& instigator);
// The context buttons go (for the local player only).
void HideAll(Player& instigator);
void MarkActionFrame(Player& instigator);
void ClearCanTake(Player& instigator);
// The user's eating animation runs.
bool Eating(const Player& instigator);
// The take or place gesture of the user's arms; without arms both steps run at once.
void Gesture(Player& instigator, bool take, std::function<void()> start, std::function<void()> middle);

// Cell 0 of the user's hand slot, none without one.
Torvane::UI::Slots::SlotModel* HandCell(Player& instigator);
Torvane::ItemType Held(Player& instigator);
int32_t HeldCondition(Player& instigator);
// The hand slot's view follows its cell.
void RedrawHand(Player& instigator);
// One unit less in the hand cell; an empty cell is reset.
void TakeOneFromHand(Player& instigator);
// With item wear on the hand cell wears; then a cell below condition 1 is emptied and any other
// becomes one unit of `into` with its condition kept.
void WearAndTurnHand(Player& instigator, Torvane::ItemType into, int32_t maxStack);
void RedrawHotbar(const Player& instigator);
// The user pours the held bucket into a water maker, facing `lookAt`, with the pour sound;
// `filled` runs once the water is in.
void PourBucketIntoMaker(Player& instigator, const engine::Vector3& lookAt, bool lockInput,
                         std::function<void()> filled);

void PlaySound(const engine::Guid& event);
// The shared instances of the fire sounds (the hiss and the furnace's burning) pause or resume.
void PauseSharedFireSounds(bool paused);
// The burning loop bound to the object stops with fade-out and the hiss plays bound to it.
void Hiss(engine::SceneObject& object, const engine::Guid& burning);
void PlaySoundAt(engine::SceneObject& object, const engine::Guid& event);
// The local player's save record from the local player.
void StoreLocalRecord();
bool OnIsland();
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
// A raft piece within `length` straight above the point.
bool RoofAbove(const engine::Vector3& from, float length);
// The build blocker's yaw follows the piece's local yaw; its other two angles stay.
void TurnBlockerToYaw(const engine::Ref<engine::Transform>& blocker, const engine::Transform& piece);
// The game state is `InGame` or `CheatPanel`, where rain fills the water stores.
bool InFillingState();
// A game manager exists and the game is in a playing state.
bool InPlayingState();
// Rain with a weather manager.
bool Raining();

}  // namespace DeviceUse
