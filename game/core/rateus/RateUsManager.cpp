/*
 * Decides when to ask for a rating and what follows from the answer. Play time and the reached
 * level build up in the saved record, and a craft checks them against the next allowed time.
 * Showing the prompt moves that time forward, and the answer comes back through callbacks that
 * either settle the matter or leave it open for a later prompt.
 */
#include "game/core/rateus/RateUsManager.hpp"

#include "engine/core/App.hpp"
#include "engine/math/Rounding.hpp"
#include "game/core/links/WebLinks.hpp"
#include "game/monetization/z_GameplayAnalytics.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"

void RateUsManager::Start() {
    init_ = Init();
}

void RateUsManager::OnEnable() {
    CharacterStats::PlayerLevelChanged().Subscribe(this, &RateUsManager::OnPlayerLevelChanged);
    Torvane::UI::Slots::CraftSlotInfoUI::ItemCrafted().Subscribe(this, &RateUsManager::OnItemCrafted);
}

void RateUsManager::OnDisable() {
    CharacterStats::PlayerLevelChanged().Unsubscribe(this, &RateUsManager::OnPlayerLevelChanged);
    Torvane::UI::Slots::CraftSlotInfoUI::ItemCrafted().Unsubscribe(this, &RateUsManager::OnItemCrafted);
}

void RateUsManager::Update() {
    RateUsData& data = model();
    if (!data.rated) data.totalTimePlayed += engine::App::Current().time().deltaTime();
}

void RateUsManager::OnPlayerLevelChanged(int32_t level) {
    // The flag is only ever raised here, so a later event with a lower level does not take it
    // back.
    if (level >= minPlayerLevelToShowPopup) model().playerReachedLevel = true;
}

void RateUsManager::OnItemCrafted(const Torvane::UI::Database::BaseItem& /*item*/, int32_t /*count*/) {
    const RateUsData& data = model();
    if (!data.rated && data.playerReachedLevel && data.totalTimePlayed >= data.nextShowPopup &&
        showMaxTimesInOneSession > 0)
        ShowRateUsDialog();
}

void RateUsManager::ShowRateUsDialog() {
    RateUsData& data = model();
    // The counters and the next time are updated before the window is looked up, so an attempt
    // without a window also uses up a turn. With 1500 seconds played and a pause of 1200, the next
    // prompt waits for 2700.
    showMaxTimesInOneSession -= 1;
    data.timesOpened += 1;
    data.nextShowPopup = data.totalTimePlayed + timeoutBetweenPopups;
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->RateUsPopup) {
        engine::LogWarning("No rate-us prompt to show", this);
        return;
    }
    // The callbacks can outlive this manager, so they hold a reference that is tested before use
    // instead of a bare this.
    engine::Ref<RateUsManager> self(*this);
    ui->RateUsPopup->OpenWindow(
        [self](int32_t stars) {
            if (self) self->OnRate(stars);
        },
        [self] {
            if (self) self->OnCancel();
        });
}

std::string RateUsManager::StorePageURL() {
    const engine::Application& application = engine::App::Current().application();
    if (application.appDetailsURL.empty()) return {};
    return application.appDetailsURL + application.identifier;
}

void RateUsManager::OnRate(int32_t stars) {
    RateUsData& data = model();
    // With a minimum of 4, a rating of 4 ends the prompts and opens the store, while 3 leaves the
    // record open and the prompt may return after the pause.
    data.rated = stars >= minStarsToOpenStore;
    if (data.rated) {
        const std::string page = StorePageURL();
        if (page.empty())
            engine::LogWarning("No store address to open the game's page", this);
        else
            OpenWebLink(page);
    }
    Report(stars);
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->RateUsSuccessful);
}

void RateUsManager::OnCancel() {
    RateUsData& data = model();
    // The current prompt is already counted, so with a limit of 20 it is the 21st opening, when
    // cancelled, that ends the asking.
    if (data.timesOpened > stopAskingToRateAfterTimesOpened) data.rated = true;
    Report(0);
}

void RateUsManager::Report(int32_t stars) {
    const RateUsData& data = model();
    z_GameplayAnalytics::ReportRateUs(stars, data.timesOpened, engine::RoundToInt(data.totalTimePlayed));
}

void RateUsManager::ResetSaveData() {
    model() = RateUsData{};
}
