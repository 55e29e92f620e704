/*
 * Booster state is an end moment and a factor on the economy record, and whether a booster runs is
 * worked out by comparing that end with the system clock. Both setters save the record themselves,
 * while the change event is raised by the calls built on them, SetExpirienceMultiplayer and
 * CheckBoosterTime. Purchases share one pending slot: ShowPreloader fills it, Update counts it
 * down in frame time and then runs it. OnBuy and SpendMoneyPearl take the pearls without checking
 * the balance; BuySomething checks first.
 */
#include "game/monetization/shop/ShopManager.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/core/settings/LocalDateTime.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/PearlCounters.hpp"
#include "game/monetization/ProductId.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

struct ShopEvents {
    engine::Event<> experienceMultiplayerChanged;
};

// One tick is 100 nanoseconds, so 10,000,000 ticks make a second.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerClockTick = 100;  // nanoseconds

using Clock = ShopManager::Clock;

// The moment of a record's ticks, held within half of what the clock can count, so that the
// distance to now still fits.
Clock::time_point ToClock(int64_t ticksUtc) {
    // About 4.6e16 ticks, or 146 years either side of the clock's epoch. Clamping has to come
    // before the multiplication by 100, which could otherwise overflow, and signed overflow is
    // undefined.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerClockTick / 2;
    const auto nanoseconds =
        std::chrono::nanoseconds(std::clamp(ticksUtc, -kLimit, kLimit) * kTicksPerClockTick);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(nanoseconds));
}

// The inverse of ToClock within its limits. Parts of a tick are dropped: 250 nanoseconds become 2
// ticks.
int64_t ToTicks(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count() /
           kTicksPerClockTick;
}

// Points at the manager's own record, so a write takes effect at once but reaches storage only
// through SaveEconomy. Null without the manager.
z_EconomyManagerSave* Economy() {
    z_EconomyManager* economy = z_EconomyManager::Instance();
    return economy ? &economy->model() : nullptr;
}

void SaveEconomy() {
    if (z_EconomyManager* economy = z_EconomyManager::Instance()) economy->Save();
}

// The room's player manager while in a room.
const TorvanePlayerManager* RoomBoosters() {
    return LobbyController::InRoom() ? TorvanePlayerManager::Instance() : nullptr;
}

Clock::time_point FromUnixSeconds(int64_t seconds) {
    // Guards the multiplication by 10,000,000 here; ToClock then applies its own, narrower limit.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerSecond;
    return ToClock(std::clamp(seconds, -kLimit, kLimit) * kTicksPerSecond);
}

}  // namespace

Clock::time_point ShopManager::ExpBoostExpired() {
    const z_EconomyManagerSave* record = Economy();
    return ToClock(record ? record->expirienceMultiplayerExpireDate.ticksUtc
                          : z_EconomyManagerSave::kEarliestTicks);
}

void ShopManager::SetExpBoostExpired(Clock::time_point expired) {
    z_EconomyManagerSave* record = Economy();
    if (!record) return;
    // The offset is stored beside the UTC ticks, but ExpBoostExpired reads the ticks alone, so a
    // change of time zone does not move the end.
    record->expirienceMultiplayerExpireDate =
        LocalDateTime{ToTicks(expired), LocalDateTime::Now().offsetMinutes};
    SaveEconomy();
}

int32_t ShopManager::ExpBoostMultiply() {
    const z_EconomyManagerSave* record = Economy();
    return record ? record->expirienceMultiplayer : 1;
}

void ShopManager::SetExpBoostMultiply(int32_t multiplier) {
    z_EconomyManagerSave* record = Economy();
    if (!record) return;
    record->expirienceMultiplayer = multiplier;
    SaveEconomy();
}

engine::Event<>& ShopManager::ExperienceMultiplayerChanged() {
    return engine::AppStatic<ShopEvents>::Get().experienceMultiplayerChanged;
}

void ShopManager::SetExpirienceMultiplayer(int32_t expMult, int32_t seconds) {
    const Clock::time_point now = Clock::now();
    // Taking the later of the old end and now decides between extending and starting. With 3 hours
    // left, 86400 seconds give 27 hours; with a booster that ended yesterday they give 24. The new
    // factor covers the time that was left as well.
    SetExpBoostExpired(std::max(ExpBoostExpired(), now) + std::chrono::seconds(seconds));
    SetExpBoostMultiply(expMult);
    ExperienceMultiplayerChanged().Raise();
}

void ShopManager::CheckBoosterTime() {
    // A booster counts as over at its exact end moment, which matches the strict comparison in
    // GetLocalExpMultiplayer.
    if (ExpBoostExpired() <= Clock::now()) SetExpBoostMultiply(1);
    ExperienceMultiplayerChanged().Raise();
}

int32_t ShopManager::GetLocalExpMultiplayer() {
    // Tests the end and not just the stored factor, because the record keeps the old factor after
    // the end until CheckBoosterTime resets it.
    return ExpBoostExpired() > Clock::now() ? ExpBoostMultiply() : 1;
}

int32_t ShopManager::GetExpMultiplayer() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    if (save && save->GameConfig.UnlockAllLevels) return 1;
    // The larger factor wins and the two are not multiplied: a local 2 with a room maximum of 5
    // gives 5.
    if (const TorvanePlayerManager* room = RoomBoosters())
        return std::max(GetLocalExpMultiplayer(), room->GetMaxExpMultiplayer());
    return GetLocalExpMultiplayer();
}

Clock::time_point ShopManager::GetExpBoostExpiredWithRespectMultiplayer() {
    if (const TorvanePlayerManager* room = RoomBoosters()) {
        const Clock::time_point roomEnd = FromUnixSeconds(room->GetMaxExpBoostersExpired());
        // A room end that has already passed is ignored, and the local record answers instead.
        if (roomEnd > Clock::now()) return roomEnd;
    }
    return ExpBoostExpired();
}

void ShopManager::UpdateMoneyTexts() {
    for (const engine::Ref<CurrencyCounterUI>& counter : moneyCounters)
        if (counter) counter->UpdateText();
}

void ShopManager::OnBuy(ItemPackType itemPackType, int32_t price) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(z_SoundConst::Event::buy);
    ZudiDuveziviz::ReportBuyCustomProduct(ProductId(itemPackType));
    if (MoneyManager* money = MoneyManager::Instance()) money->ClaimMoneyPearl(price, true);
    // Follows the payment so that the counters show the reduced balance.
    UpdateMoneyTexts();
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_ClaimPearl(price);
    // The test against None keeps an unset offer from matching. The reset after the report means
    // that buying the same pack again is not counted as the offer a second time.
    if (_shopOfferPackTypeGet != ItemPackType::None && _shopOfferPackTypeGet == itemPackType) {
        ZudiDuveziviz::ReportShopOfferBuy(itemPackType);
        ResetShopOfferPackGET();
    }
}

void ShopManager::SpendMoneyPearl(int32_t price) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(z_SoundConst::Event::buy);
    if (MoneyManager* money = MoneyManager::Instance()) money->ClaimMoneyPearl(price, true);
    UpdateMoneyTexts();
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_ClaimPearl(price);
}

bool ShopManager::BuySomething(int32_t price) {
    MoneyManager* money = MoneyManager::Instance();
    // A missing store is treated like too few pearls: nothing is spent and the player is sent to
    // the pearls page.
    if (money && money->HasMoneyPearl(price)) {
        SpendMoneyPearl(price);
        return true;
    }
    RedirectToPearlShop(price);
    return false;
}

void ShopManager::RedirectToPearlShop(int32_t price) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->shopWindow) {
        ui->shopWindow->OpenWindow(ShopWindow::ShopPage::Perls);
        return;
    }
    engine::LogWarning("Not enough pearls (" + std::to_string(price) + " needed) and no shop to buy them in");
}

void ShopManager::ShowPreloader(float time, std::function<void()> action) {
    // There is a single slot, so an action still waiting is dropped without being run and the
    // timer starts afresh. All three fields are set before the cover is tested, so the delay works
    // without a cover too.
    afterPreloaderAction = std::move(action);
    isShowPreloader = true;
    timerPreloader = time;
    if (!loadingPurchase) return;
    // Over the pages, which a tab moves to the top when it turns on.
    loadingPurchase->transform().SetAsLastSibling();
    loadingPurchase->SetActive(true);
}

void ShopManager::Update() {
    if (!isShowPreloader) return;
    timerPreloader -= engine::App::Current().time().deltaTime();
    // A delay of 0.5 seconds at 60 frames a second ends after about 30 frames. A zero or negative
    // delay ends on the next update.
    if (timerPreloader > 0.0f) return;
    timerPreloader = 0.0f;
    isShowPreloader = false;
    if (loadingPurchase) loadingPurchase->SetActive(false);
    // The action is moved out and the slot cleared before the call, so an action that calls
    // ShowPreloader itself keeps the new one it has just stored.
    std::function<void()> action = std::move(afterPreloaderAction);
    afterPreloaderAction = nullptr;
    if (action) action();
}
