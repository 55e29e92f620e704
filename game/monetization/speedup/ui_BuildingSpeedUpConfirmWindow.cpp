/*
 * The outcome is gathered in `result` and handed over when the object is disabled. A payment that
 * succeeds sets `hasResult` through OnPaid, the next Update hides the window, and OnDisable calls
 * Finish, which runs the stored answer. A game-state change or a direct Hide takes the same way
 * out, so the answer then gets false unless a payment has succeeded.
 */
#include "game/monetization/speedup/ui_BuildingSpeedUpConfirmWindow.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Sprite.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/speedup/z_BaseBuildingSpeedUp.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_GameplayAnalytics.hpp"

void ui_BuildingSpeedUpConfirmWindow::Show(z_BaseBuildingSpeedUp& building, Answer answer) {
    hasResult = false;
    result = false;
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    const auto icon = database ? database->GetIcon(building.GetCollectItemType()) : nullptr;
    if (itemIcon) itemIcon->SetSpriteName(icon ? icon->name() : std::string());
    if (priceText) priceText->SetText(std::to_string(building.GetSpeedUpPrice()));
    // The building or the window may go away before a click or an ad result arrives, so the
    // handlers hold references and test them.
    const engine::Ref<z_BaseBuildingSpeedUp> target(building);
    const engine::Ref<ui_BuildingSpeedUpConfirmWindow> self(*this);
    if (showAdButton) {
        // Removes the handlers of an earlier Show, which would otherwise still act for the
        // previous building.
        showAdButton->onClick().Clear();
        showAdButton->onClick().Subscribe(
            [self, target] {
                z_AdManager* ads = z_AdManager::Instance();
                if (!self || !ads) return;
                ads->TryShow(self->placement, [self, target](bool rewarded) {
                    if (!self) return;
                    // An ad that gives no reward leaves `hasResult` unset, so the window stays
                    // open and the player can try again or pay with pearls.
                    self->result = rewarded;
                    if (rewarded) self->OnPaid(target, "Ad");
                });
            },
            this);
    }
    if (payWithPearlsButton) {
        payWithPearlsButton->onClick().Clear();
        payWithPearlsButton->onClick().Subscribe(
            [self, target] {
                ShopManager* shop = ShopManager::Instance();
                if (!self || !target || !shop) return;
                // The price is read again at the click and may differ from the text written in
                // Show. With too few pearls BuySomething opens the pearls page and this window
                // keeps waiting.
                self->result = shop->BuySomething(target->GetSpeedUpPrice());
                if (self->result) self->OnPaid(target, "Coin");
            },
            this);
    }
    answer_ = std::move(answer);
    gameObject().SetActive(true);
}

void ui_BuildingSpeedUpConfirmWindow::OnPaid(const engine::Ref<z_BaseBuildingSpeedUp>& building,
                                             const char* currency) {
    // Set even if the building is gone, because the payment has been made; only the report needs
    // the building.
    hasResult = true;
    if (building) z_GameplayAnalytics::ReportSpeedUpBuilding(building->GetTargetBuildingName(), currency);
}

void ui_BuildingSpeedUpConfirmWindow::Hide() {
    gameObject().SetActive(false);
}

void ui_BuildingSpeedUpConfirmWindow::OnEnable() {
    Torvane::GameManager::GameStateChanged().Subscribe([this](Torvane::GameState) { Hide(); }, this);
}

void ui_BuildingSpeedUpConfirmWindow::OnDisable() {
    hasResult = true;
    if (showAdButton) showAdButton->onClick().Clear();
    Torvane::GameManager::GameStateChanged().UnsubscribeOwner(this);
    Finish();
}

void ui_BuildingSpeedUpConfirmWindow::Update() {
    if (hasResult) Hide();
}

void ui_BuildingSpeedUpConfirmWindow::Finish() {
    if (!answer_) return;
    // The answer is moved out and cleared before it is called, so it runs once, and an answer that
    // calls Show again does not lose the new callback.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    answer(result);
}
