/*
 * Holds a shark's loot and brings it to the surface, where it floats until it is picked up. Awake
 * secures the components, and InitSlotModel needs it to have run, since it fills the slot model
 * without a check. Each enabling starts Surface, which moves the object to its height and only
 * then initialises the floating.
 */
#include "game/items/SharkPickable.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"

namespace {

using Torvane::ItemType;
using Torvane::AI::SharkViewType;

constexpr float kSurfaceRayLength = 50.0f;
// Keeps the target a little under the hit point: a hit at y 3.0 gives a height of 2.8.
constexpr float kBelowHit = 0.2f;

ItemType HeadOf(SharkViewType type) {
    switch (type) {
        case SharkViewType::Christmas:
            return ItemType::ChristmasSharkHead;
        case SharkViewType::Zombie:
            return ItemType::SharkHeadZombie;
        // A view type without a head of its own gives the plain SharkHead.
        default:
            return ItemType::SharkHead;
    }
}

Torvane::UI::Slots::SlotModel_t PlainCell(ItemType type, int32_t quantity) {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    return {static_cast<int32_t>(type), 0, database ? database->GetMaxStack(type) : 1, quantity,
            std::string()};
}

}  // namespace

void SharkPickable::Awake() {
    BasePickable::Awake();
    if (!waterFloating) waterFloating = GetComponent<WaterFloating>();
    if (!SharkView) SharkView = GetComponent<Torvane::AI::SharkView>();
    if (!slotModel) slotModel = GetComponent<SlotModel>();
    if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
}

void SharkPickable::InitSlotModel(const BowArrowContainer& container, SharkViewType type) {
    if (SharkView) SharkView->SetSharkType(type, true);
    std::vector<SlotModel_t> cells{PlainCell(ItemType::RawShark, engine::SharedRandom().Range(1, 4)),
                                   PlainCell(HeadOf(type), 1)};
    // Each arrow type gets its own cell behind the meat and the head; counts below 1 are left out,
    // so no cell names an arrow it does not hold.
    for (const auto& [arrow, count] : container.bowArrowData)
        if (count >= 1) cells.push_back(PlainCell(arrow, count));
    slotModel->Init(cells);
    UpdateSlotModel();
}

void SharkPickable::OnNetDestroy() {
    BasePickable::OnNetDestroy();
    if (SharkView) SharkView->SetNormalSharkForce();
}

void SharkPickable::OnEnable() {
    BasePickable::OnEnable();
    // Outside a room there is nobody to share the position with, so the network sync is switched
    // off before Surface moves the object.
    if (!LobbyController::InRoom())
        if (auto* sync = GetComponent<engine::NetworkTransformView>()) sync->SetEnabled(false);
    StartRoutine(Surface());
}

// The height is found once, by a ray going up from the starting point; with no hit within
// kSurfaceRayLength the target is y 1.0. The object then moves up or down to it, one step a frame.
engine::Routine SharkPickable::Surface() {
    const engine::Vector3 start = transform().position();
    engine::RaycastHit hit;
    const float height = engine::Physics::Raycast(start, engine::Vector3{0.0f, 1.0f, 0.0f}, hit,
                                                  kSurfaceRayLength, z_Layers::lmBuildBlockerTrigger)
                             ? hit.point.y - kBelowHit
                             : 1.0f;
    for (;;) {
        const engine::Vector3 at = transform().position();
        const float step = kSurfacingSpeed * engine::App::Current().time().deltaTime();
        const float gap = height - at.y;
        // Snapping within one step ends the loop: with a gap of 0.03 and a step of 0.05, a full
        // step would overshoot and the object would swing around the height.
        if (std::abs(gap) <= step) {
            transform().SetPosition(engine::Vector3{at.x, height, at.z});
            break;
        }
        transform().SetPosition(engine::Vector3{at.x, at.y + (gap > 0.0f ? step : -step), at.z});
        co_await engine::WaitForNextFrame();
    }
    if (waterFloating) waterFloating->Init();
}

void SharkPickable::OnPickUp(Player& player) {
    engine::Ref<Player> taker(player);
    engine::Ref<SharkPickable> self(*this);
    TakeWithAnimation(
        player,
        [self, taker] {
            if (!self) return;
            // The hook is let go before the take, whether or not the items then fit.
            if (self->waterFloating && self->waterFloating->isHooked) {
                self->waterFloating->SetHookedState(false);
                self->waterFloating->UnHook(true);
            }
            if (self->PickupSlotModel(true, true)) PlayPickupSound();
            RedrawHotbar();
            if (taker) RefreshSaveRecord(*taker);
        },
        [taker] {
            // Needs only the player, so it works even if the shark object is already gone.
            if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
        });
}
