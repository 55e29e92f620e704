/*
 * Runs the trade of a watched ad for a route page. UpdateView binds the cooldown timer and the
 * click listener to the button; a click then passes through OnClick, which checks the cooldown and
 * shows the ad, to OnAdResult, which receives the outcome. A rewarded result starts the cooldown,
 * rolls a route and hands the page to the player.
 */
#include "game/ui/windows/ui_GetRouteListForAdsButton.hpp"

#include "engine/serial/Record.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel_t.hpp"
#include "game/monetization/ui_ButtonTimerUpdater.hpp"
#include "game/monetization/z_RouteListForAdsManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/world/IslandRouteListFactory.hpp"

void ui_GetRouteListForAdsButton::UpdateView() {
    if (!button || !buttonText) return;
    ui_ButtonTimerUpdater::On(*button).Init(
        *button, *buttonText, [] { return z_RouteListForAdsManager::Instance()->GetCooldownTime(); },
        engine::Localization::Current().GetText("ChooseRouteListWindow/Button/GetRouteListForAds"));
    // Removing this owner's earlier listener first lets UpdateView run repeatedly; otherwise one
    // click would call OnClick once per past call.
    button->onClick().UnsubscribeOwner(this);
    button->onClick().Subscribe([this] { OnClick(); }, this);
}

void ui_GetRouteListForAdsButton::OnClick() {
    z_RouteListForAdsManager* cooldown = z_RouteListForAdsManager::Instance();
    z_AdManager* ads = z_AdManager::Instance();
    if (!cooldown || !ads || cooldown->IsCooldown()) return;
    // The ad answers later, when the button may already be gone, so the callback holds a checked
    // reference instead of a bare `this`.
    engine::Ref<ui_GetRouteListForAdsButton> self(*this);
    ads->TryShow(adPlacement, [self](bool rewarded) {
        if (self) self->OnAdResult(rewarded);
    });
}

void ui_GetRouteListForAdsButton::OnAdResult(bool rewarded) {
    if (!rewarded) return;
    if (z_RouteListForAdsManager* cooldown = z_RouteListForAdsManager::Instance()) cooldown->OnWatchedAd();
    Player* player = Player::Instance();
    if (!player || !player->Inventory) return;
    const IslandRouteListData route =
        IslandRouteListFactory::GetRandomIslandRouteList(IslandRouteListData::IslandSize::Small);
    // The rolled route travels as the page's data string; the inventory and the ground drop get
    // the same string, so both carry the same route.
    const std::string data = engine::SerializeRecord(route);
    constexpr auto kPage = Torvane::ItemType::IslandScannerRoutePageSmall;
    // A page without room lands at the player's feet.
    if (player->Inventory->AddItem(kPage, 1, true, data) > 0)
        if (auto* entities = Torvane::EntitiesManager::Instance())
            entities->DropItemGround(
                Torvane::UI::Slots::SlotModel_t{static_cast<int32_t>(kPage), 0, 1, 1, data});
    Torvane::UI::Slots::RedrawHotbar();
    onWatchedAd.Raise();
}
