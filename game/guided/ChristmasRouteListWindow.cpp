/*
 * Offers the Christmas route pages that are due and hands them over, either one free or all for
 * pearls. Both opening methods go through Open, which keeps the close callback, the game state to
 * return to and the price, then set up the widgets and show the popup. Each button settles the
 * take with ChristmasManager and closes the window, and OnClose hands control back to the opener.
 */
#include "game/guided/ChristmasRouteListWindow.hpp"

#include <string>
#include <utility>

#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

// An unset reference is skipped, so a window laid out without that widget still opens.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::ui::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

std::string Localized(std::string_view key, int32_t value) {
    return engine::FormatText(engine::Localization::Current().GetText(key), std::to_string(value));
}

}  // namespace

void ChristmasRouteListWindow::Open(std::function<void()> onClose, int32_t price) {
    onCloseWindow = std::move(onClose);
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Read before GiftUser is set; the other way round, closing would bring GiftUser back. Without
    // a GameManager the state is taken to be InGame.
    prevGameState = game ? game->gameState() : Torvane::GameState::InGame;
    if (game) game->SetGameState(Torvane::GameState::GiftUser);
    priceForAll = price;
}

void ChristmasRouteListWindow::OpenWindowSingleList(std::function<void()> onClose) {
    Open(std::move(onClose), priceForOneTicket);
    SetShown(daysLeftText, false);
    SetShown(priceForAllText, false);
    SetShown(buyAllButton, false);
    SetShown(priceForOneText, true);
    OpenWindow();
}

void ChristmasRouteListWindow::OpenWindowMultipleList(int32_t count, std::function<void()> onClose) {
    // With 3 pages due the price is 3 * 10 = 30 pearls, the sum the button text shows and
    // Button_TakeAll charges.
    Open(std::move(onClose), count * priceForOneTicket);
    if (priceForAllText)
        priceForAllText->SetText(
            Localized("ChristmasEvent/GetChristmasRouteWindow/Button/GetAll", priceForAll));
    if (daysLeftText)
        daysLeftText->SetText(Localized("ChristmasEvent/GetChristmasRouteWindow/Description3", count));
    SetShown(priceForAllText, true);
    SetShown(daysLeftText, true);
    SetShown(buyAllButton, true);
    SetShown(priceForOneText, false);
    OpenWindow();
}

void ChristmasRouteListWindow::Button_TakeOne() {
    Click();
    if (ChristmasManager* christmas = ChristmasManager::Instance()) {
        christmas->GivePlayerChristmasRouteList(1);
        // With 4 pages due, one is given and the count still drops to 0; the take date restarts as
        // well, as it does for a paid take.
        christmas->model().leftChristmasRouteList = 0;
        christmas->MarkRouteListTaken();
    }
    CloseWindow();
}

void ChristmasRouteListWindow::Button_TakeAll() {
    Click();
    MoneyManager* money = MoneyManager::Instance();
    // Tested before anything changes: short of pearls, the count and the take date stay as they
    // are and the free page can still be taken.
    if (!money || !money->HasMoneyPearl(priceForAll)) {
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            toasts->ShowMessage(engine::Localization::Current().GetText("TopMessages/NotEnoughPearls"));
        return;
    }
    money->ClaimMoneyPearl(priceForAll, true);
    if (ChristmasManager* christmas = ChristmasManager::Instance()) {
        // The count is passed on before the next line clears it.
        christmas->GivePlayerChristmasRouteList(christmas->model().leftChristmasRouteList);
        christmas->model().leftChristmasRouteList = 0;
        christmas->MarkRouteListTaken();
    }
    CloseWindow();
}

void ChristmasRouteListWindow::OnClose() {
    WindowPopup::OnClose();
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->SetGameState(prevGameState);
    // The member is emptied before the call, so the callback may open this window again and the
    // new callback it stores is not wiped.
    std::function<void()> callback = std::move(onCloseWindow);
    onCloseWindow = nullptr;
    if (callback) callback();
}
