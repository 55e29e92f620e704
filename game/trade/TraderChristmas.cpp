/*
 * Shows one of two sets of scene objects and hides the other, covering both the raft's decorations
 * and the trader's figure; with no event manager or no running event, the everyday set is shown.
 */
#include "game/trade/TraderChristmas.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/guided/ChristmasManager.hpp"

namespace Torvane::AI::Traders {

namespace {

void SetShown(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    // Empty references are passed over, so either trader or an entry of a list may be left unset.
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

}  // namespace

void TraderChristmas::Init() {
    ChristmasManager* christmas = ChristmasManager::Instance();
    const bool active = christmas && christmas->IsActiveEvent();
    ToggleChristmasObjects(active);
    if (!active) return;
    for (const auto& garland : garlands)
        if (garland) garland->SetInteger("Light", kGarlandLight);
}

void TraderChristmas::ToggleChristmasObjects(bool christmas) const {
    SetShown(christmasObjects, christmas);
    SetShown(normalObjects, !christmas);
    SetShown({christmasTrader}, christmas);
    SetShown({normalTrader}, !christmas);
}

}  // namespace Torvane::AI::Traders
