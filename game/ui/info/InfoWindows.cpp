/*
 * Ties an item panel to one inventory cell. SetSlotView stores the cell, and each button later
 * hands that stored cell to its controller on the local player. A press does nothing when the
 * player, the controller or the cell is missing.
 */
#include "game/ui/info/InfoWindows.hpp"

#include "game/player/Player.hpp"
#include "game/player/PlayerBuildController.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/food/PlayerFoodController.hpp"
#include "game/ui/slots/FlyerSlotInfoUI.hpp"

namespace {

// The local player's part T; null without a local player or without the part.
template <class T>
T* LocalPart() {
    Player* player = Player::Instance();
    return player ? player->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void ItemInfoWindow::SetSlotView(Torvane::UI::Slots::BaseSlotUI& slotView) {
    slotUi = engine::Ref<Torvane::UI::Slots::BaseSlotUI>(slotView);
    auto* flyer = dynamic_cast<Torvane::UI::Slots::FlyerSlotInfoUI*>(SlotInfoUi.get());
    // The cell is stored before this return, so the buttons also work for items that are not
    // flyers.
    if (!flyer || !slotView.slotModel || !slotView.slotModel->IsItemType(Torvane::ItemType::Flyer)) return;
    const auto& data = slotView.slotModel->data;
    // An empty list and a first entry without a value both give an empty text.
    flyer->UpdateView(data.empty() ? std::string() : data.front().value_or(std::string()));
}

void ItemInfoWindow::Button_EatTry() {
    if (PlayerFoodController* food = LocalPart<PlayerFoodController>(); food && slotUi)
        food->TryEatThis(*slotUi);
}

void ItemInfoWindow::Button_LearnDraft() {
    if (PlayerDraftController* drafts = LocalPart<PlayerDraftController>(); drafts && slotUi)
        drafts->TryLearn(*slotUi);
}

void ItemInfoWindow::Button_Build() {
    if (PlayerBuildController* build = LocalPart<PlayerBuildController>(); build && slotUi)
        build->TryBuildThis(*slotUi);
}
