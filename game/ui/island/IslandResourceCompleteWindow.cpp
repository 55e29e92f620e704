/*
 * Shows a currency reward, lets an ad double it, and pays it out when taken. _addedCount is the
 * working amount that the description, the doubling and the payout all share, while _currencyCount
 * keeps the configured one.
 */
#include "game/ui/island/IslandResourceCompleteWindow.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/utils/extensions/z_UiExtension.hpp"

using Torvane::Island::CurrencyType;

void IslandResourceCompleteWindow::OnOpen() {
    WindowPopup::OnOpen();
    _addedCount = _currencyCount;
    DrawDescription();
}

void IslandResourceCompleteWindow::DrawDescription() {
    if (!_descriptionText) return;
    _descriptionText->SetText(engine::FormatText(engine::Localization::Current().GetText(kDescriptionKey),
                                                 kCurrencyGlyph, std::to_string(_addedCount)));
}

void IslandResourceCompleteWindow::Button_X2Bonus() {
    z_AdManager* ads = z_AdManager::Instance();
    if (!ads) return;
    // The result arrives through a callback, so the window is held by a reference that is checked
    // before use.
    const engine::Ref<IslandResourceCompleteWindow> self(*this);
    ads->TryShow(_adPlacement, [self](bool earned) {
        if (!self || !earned) return;
        // The flag limits the doubling: 50 becomes 100 after one earned ad, and another earned
        // result leaves it at 100.
        if (!self->_isDoubled) {
            self->_addedCount *= 2;
            self->_isDoubled = true;
            self->DrawDescription();
        }
        if (self->_x2Button) self->_x2Button->SetActive(false);
        // Focus moves to the reward button because the one just hidden can no longer take it.
        if (self->_rewardDayButton) z_UiExtension::SetUiFocus(*self->_rewardDayButton);
    });
}

void IslandResourceCompleteWindow::Button_TakeBonus() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    Reward(CurrencyType::Money);
    CloseWindow();
    if (auto* game = Torvane::GameManager::Instance()) game->SetGameState(Torvane::GameState::InGame);
}

void IslandResourceCompleteWindow::Reward(CurrencyType currency) {
    MoneyManager* money = MoneyManager::Instance();
    // Without a money manager nothing is granted, though Button_TakeBonus still closes the window
    // and returns to play.
    if (!money) return;
    if (currency == CurrencyType::Money)
        money->AddMoneyPearl(_addedCount, false);
    else if (currency == CurrencyType::MoneyTrade)
        money->AddMoneyShell(_addedCount, false);
}
