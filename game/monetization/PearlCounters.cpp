/*
 * Draws currency balances as text. The base class handles subscribing and drawing, and each
 * counter supplies only its balance and the event that announces a change.
 */
#include "game/monetization/PearlCounters.hpp"

#include <string>

#include "game/monetization/MoneyManager.hpp"

void CurrencyCounterUI::UpdateText() {
    // The manager is tested here because Balance() gives 0 without one, which would be drawn as a
    // real balance.
    if (counterText && MoneyManager::Instance()) counterText->SetText(std::to_string(Balance()));
}

void CurrencyCounterUI::OnEnable() {
    // The event's value is ignored; the balance is read again.
    Changed().Subscribe([this](int32_t) { UpdateText(); }, this);
    // Catches up with changes made while the counter was disabled.
    UpdateText();
}

void CurrencyCounterUI::OnDisable() {
    Changed().UnsubscribeOwner(this);
}

int32_t PearlCounterUI::Balance() const {
    MoneyManager* money = MoneyManager::Instance();
    return money ? money->GetMoneyPearl() : 0;
}

int32_t ShellPearlCounterUI::Balance() const {
    MoneyManager* money = MoneyManager::Instance();
    return money ? money->GetMoneyShell() : 0;
}

engine::Event<int32_t>& PearlCounterUI::Changed() const {
    return MoneyManager::PearlChanged();
}

engine::Event<int32_t>& ShellPearlCounterUI::Changed() const {
    return MoneyManager::ShellPearlChanged();
}

int32_t PvPDoubloonCounterUI::Balance() const {
    MoneyManager* money = MoneyManager::Instance();
    return money ? money->GetMoneyPvPDoubloon() : 0;
}

engine::Event<int32_t>& PvPDoubloonCounterUI::Changed() const {
    return MoneyManager::PvPDoubloonChanged();
}
