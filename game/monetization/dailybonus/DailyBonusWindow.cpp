/*
 * Builds the strip of day cards, scrolls it and hands out the active day's rewards. Opening
 * creates the cards but only queues their layout and the first scroll; Update then works through
 * layout, move and scaling in that order. Arrows and drags set currentDay and replace the one
 * pending move, so the newest request wins. Taking reads the rewards held by the active card,
 * which the ad callback may have doubled beforehand.
 */
#include "game/monetization/dailybonus/DailyBonusWindow.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/dailybonus/GridDailyReward.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

using namespace Torvane::Island;
using Torvane::UI::Slots::PlayUiClick;

// Passed as the flight's icon count and also used to divide the amount: a reward of 12 passes 12 /
// 5 = 2, and one below 5 passes 0. Grant has already credited the full count, so the rounding
// touches only the flight.
constexpr int32_t kFlyingIcons = 5;

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Pearls or shell pearls fly from the card to the open shop's counter.
void FlyToShop(const DayBonusUI& card, const CurrencyReward& currency, MoneyManager& money,
               ShopWindow& shop) {
    // Anything but Money counts as shell pearls here; Grant has already returned for other
    // currency types.
    const bool pearls = currency.currencyType == CurrencyType::Money;
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
        toasts && shop.messageContainer) {
        if (pearls)
            toasts->ShowMessage_Shop_AddPearl(currency.count, *shop.messageContainer);
        else
            toasts->ShowMessage_Shop_AddShellPearl(currency.count, *shop.messageContainer);
    }
    const engine::Ref<engine::ui::Text>& counter = pearls ? shop.moneyText : shop.moneyTradeText;
    ParticleManager* particles = ParticleManager::Instance();
    // Captures only the flag and looks the manager up again when it runs, so it stays valid if it
    // is called after this function has returned.
    const auto notify = [pearls] {
        if (MoneyManager* current = MoneyManager::Instance()) {
            if (pearls)
                current->NotifyChangedPearl();
            else
                current->NotifyChangedShell();
        }
    };
    // With no flight to carry the callback, the change is announced at once, so the balance
    // display is still notified.
    if (!particles || !counter || !card.rectTransform) {
        notify();
        return;
    }
    particles->FlyItemUI(*card.rectTransform, *counter, kFlyingIcons,
                         pearls ? money.pearlIconTemplate : money.shellPearlIconTemplate,
                         currency.count / kFlyingIcons, shop.transform(), notify);
}

}  // namespace

// dayActive is the zero-based day to take. Old cards are destroyed and dayRewards cleared before
// the new ones are made, so the list refers to the new cards only.
void DailyBonusWindow::OpenWindow(int32_t dayActive, std::function<void()> ok, std::function<void()> cancel) {
    PopupWindow::OpenWindow(std::move(ok), std::move(cancel));
    if (content)
        for (engine::Transform* child : content->transform().children()) engine::Destroy(child->gameObject());
    dayRewards.clear();
    // Gives the reference below something to bind to when no set is assigned; the strip then opens
    // without cards. Both branches are const lvalues, so the set's list is not copied.
    const std::vector<DailyReward> none;
    const std::vector<DailyReward>& days = dailyRewardsSet ? dailyRewardsSet->GetRewards() : none;
    for (size_t day = 0; day < days.size(); ++day) {
        engine::SceneObject* card = engine::App::Current().templates().Instantiate(
            dayBonusUITemplate, content ? &content->transform() : &transform());
        DayBonusUI* view = card ? card->GetComponent<DayBonusUI>() : nullptr;
        if (!view) {
            engine::LogError("The day card template " + dayBonusUITemplate + " has no day card");
            continue;
        }
        view->Init(static_cast<int32_t>(day), dayActive, days[day]);
        dayRewards.emplace_back(*view);
    }
    layoutPending_ = true;
    currentDay = dayActive;
    StopSequences();
    MoveTo(dayActive);
    if (collectRewardButton) collectRewardButton->SetHighlight(false);
    // No card is active when dayActive lies outside the set: with seven days and dayActive 7 every
    // card is Taken, and the doubling button stays hidden.
    if (x2Button) x2Button->gameObject().SetActive(ActiveCard() != nullptr);
}

// DayBonusUI::Init makes a card active only when its day equals dayActive, so there is at most
// one, and none once it has been taken.
DayBonusUI* DailyBonusWindow::ActiveCard() const {
    for (const engine::Ref<DayBonusUI>& card : dayRewards)
        if (card && card->status == DayBonusStatus::Active) return card.get();
    return nullptr;
}

void DailyBonusWindow::Button_TakeBonus() {
    PlayUiClick();
    if (DayBonusUI* card = ActiveCard()) {
        // The status changes before anything is granted, so another press finds no active card and
        // skips the grants.
        card->status = DayBonusStatus::Taken;
        card->UpdateViewButtons();
        for (const std::shared_ptr<BaseReward>& reward : card->GetBonus()) Grant(*reward, *card);
        if (z_DailyBonusManager* bonus = z_DailyBonusManager::Instance())
            bonus->OnTakeBonus(card->IsDoubled());
    }
    if (okAction) okAction();
    CloseWindow();
}

// Tells the reward's kind by casts, tried in turn; a kind that matches none of them is ignored.
// The card is needed only as the starting point of the currency flight.
void DailyBonusWindow::Grant(const BaseReward& reward, const DayBonusUI& card) {
    if (const auto* item = dynamic_cast<const ItemReward*>(&reward)) {
        if (Torvane::UI::PlayerInventory* inventory = Torvane::UI::Slots::LocalInventory())
            inventory->GiveItemPlayer(item->itemType, item->count);
        return;
    }
    if (const auto* exp = dynamic_cast<const ExpReward*>(&reward)) {
        if (Torvane::UI::Slots::AllLevelsUnlocked()) return;
        const int32_t running = ShopManager::GetExpMultiplayer();
        // A running multiplier of 2 or more accepts only a reward of the same multiplier: with 2
        // running, a 2 is applied and a 5 is dropped. Below 2, either is applied.
        if (running < 2 || running == exp->multiplier)
            ShopManager::SetExpirienceMultiplayer(exp->multiplier, exp->duration);
        return;
    }
    const auto* currency = dynamic_cast<const CurrencyReward*>(&reward);
    MoneyManager* money = MoneyManager::Instance();
    if (!currency || !money) return;
    if (currency->currencyType == CurrencyType::Money)
        money->AddMoneyPearl(currency->count, false);
    else if (currency->currencyType == CurrencyType::MoneyTrade)
        money->AddMoneyShell(currency->count, false);
    else
        return;
    if (ShopWindow* shop = MoneyManager::CurrentShopWindow()) FlyToShop(card, *currency, *money, *shop);
}

void DailyBonusWindow::Button_X2Bonus() {
    DayBonusUI* card = ActiveCard();
    z_AdManager* ads = z_AdManager::Instance();
    if (!card || card->IsDoubled() || !ads) return;
    // The result arrives through a callback, so the window and the card are held as Refs and
    // tested again before use. Without a reward nothing changes and the button stays available.
    ads->TryShow(adPlacement, [window = engine::Ref<DailyBonusWindow>(*this),
                               target = engine::Ref<DayBonusUI>(*card)](bool rewarded) {
        if (!rewarded || !window || !target) return;
        target->SetDoubled(true);
        if (window->x2Button) window->x2Button->gameObject().SetActive(false);
        if (window->collectRewardButton) window->collectRewardButton->SetHighlight(true);
    });
}

void DailyBonusWindow::Button_NextBonus() {
    PlayUiClick();
    // The last valid index is size - 1: with seven cards a press at 6 does nothing. Since
    // currentDay advances at once, two quick presses from 2 aim at 4 even if the first move never
    // started.
    if (currentDay >= static_cast<int32_t>(dayRewards.size()) - 1) return;
    ++currentDay;
    StopSequences();
    MoveTo(currentDay);
    UpdateInteractionButtons();
}

void DailyBonusWindow::Button_PrevBonus() {
    PlayUiClick();
    if (currentDay <= 0) return;
    --currentDay;
    StopSequences();
    MoveTo(currentDay);
}

// Keeps currentDay in step with the strip during a drag, so the arrows continue from the card now
// nearest the middle.
void DailyBonusWindow::OnDragScroll(engine::ui::PointerEventData&) {
    currentDay = NearestCard();
}

void DailyBonusWindow::OnEndScrollDrag(engine::ui::PointerEventData&) {
    StopSequences();
    MoveTo(NearestCard());
}

// Compares horizontal distances in midTransform's own space. Cards at -360, 5 and 370 give index
// 1; on a tie the earlier card wins, and with nothing to measure currentDay is returned.
int32_t DailyBonusWindow::NearestCard() const {
    if (!midTransform) return currentDay;
    int32_t nearest = currentDay;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < dayRewards.size(); ++i) {
        if (!dayRewards[i]) continue;
        const float x = std::fabs(
            midTransform->transform().InverseTransformPoint(dayRewards[i]->transform().position()).x);
        if (x < best) {
            best = x;
            nearest = static_cast<int32_t>(i);
        }
    }
    return nearest;
}

// A fresh Move carries the full wait again, so repeated requests restart the delay.
void DailyBonusWindow::MoveTo(int32_t index) {
    move_ = Move{index};
}

void DailyBonusWindow::StopSequences() {
    move_.reset();
}

void DailyBonusWindow::UpdateInteractionButtons() {
    if (currentDay == 0) {
        SetInteractable(leftButton, false);
        SetInteractable(rightButton, true);
        return;
    }
    SetInteractable(leftButton, true);
    SetInteractable(rightButton, currentDay + 1 != static_cast<int32_t>(dayRewards.size()));
}

void DailyBonusWindow::StepMove() {
    if (!move_) return;
    if (!move_->started) {
        // With a wait of 2 the first call counts down to 1 and returns; the second reaches 0,
        // starts the move and takes its first step in the same call.
        if (--move_->framesToWait > 0) return;
        move_->started = true;
        currentDay = move_->index;
        UpdateInteractionButtons();
        // Keeps the lookup inside contentXPosDay, whose size is fixed whatever the number of
        // cards. A request for 7 scrolls to entry 6, while currentDay keeps the 7.
        move_->index = std::clamp(move_->index, 0, static_cast<int32_t>(contentXPosDay.size()) - 1);
    }
    if (!content) {
        move_.reset();
        return;
    }
    engine::Transform& strip = content->transform();
    engine::Vector3 at = strip.localPosition();
    const float target = contentXPosDay[static_cast<size_t>(move_->index)];
    const float step = animSpeed * engine::App::Current().time().deltaTime();
    // Moves at constant speed and lands exactly on the target once it is within one step, which is
    // what lets the equality test below end the move. At 2000 units per second and 0.016 s a step
    // is 32, so going from 0 to -362.78 takes 12 frames.
    at.x = std::fabs(target - at.x) <= step ? target : at.x + std::copysign(step, target - at.x);
    strip.SetLocalPosition(at);
    if (at.x == target) move_.reset();
}

// Runs once per opening. The grid gets its settings first because the rebuild that follows has to
// measure the card with them.
void DailyBonusWindow::LayOutCards() {
    layoutPending_ = false;
    for (const engine::Ref<DayBonusUI>& card : dayRewards) {
        if (!card) continue;
        if (card->gridDailyReward) card->gridDailyReward->Init(card->rewardsUI);
        if (card->rectTransform) engine::ui::ForceRebuildLayoutImmediate(*card->rectTransform);
        for (engine::ui::ContentSizeFitter* fitter :
             card->GetComponentsInChildren<engine::ui::ContentSizeFitter>()) {
            fitter->SetEnabled(false);
            fitter->SetEnabled(true);
        }
    }
}

void DailyBonusWindow::ScaleCards() {
    if (!content || !midTransform || dayRewards.empty()) return;
    const float x = content->transform().localPosition().x;
    // Scales depend on the strip's position, so an unmoved strip needs no work; exact comparison
    // is enough, as a finished move leaves x untouched.
    if (x == lastPosX) return;
    const float halfMid = midTransform->rect().width * 0.5f;
    for (const engine::Ref<DayBonusUI>& card : dayRewards) {
        if (!card) continue;
        const float halfCard = card->rectTransform ? card->rectTransform->rect().width * 0.5f : 0.0f;
        const float along = midTransform->transform().InverseTransformPoint(card->transform().position()).x;
        // The curve's input is 0 at the centre and 1 where the card's edge just meets the middle
        // area's edge. With widths 400 and 200, a card 150 away gives 150 / (200 + 100) = 0.5.
        const float s = scaleCurve.Evaluate(std::fabs(along) / (halfMid + halfCard));
        card->transform().SetLocalScale({s, s, s});
    }
    lastPosX = x;
}

void DailyBonusWindow::Update() {
    PopupWindow::Update();
    if (!IsOpenWindow()) return;
    if (layoutPending_) LayOutCards();
    StepMove();
    if (!IsOpenedFrame(engine::App::Current().time().frameCount())) ScaleCards();
}
