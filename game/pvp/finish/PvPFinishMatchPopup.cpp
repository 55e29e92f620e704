/*
 * Plays the end-of-match popup in two routines. Init stores the result, writes the texts and
 * medals, opens the window and starts IncrementXP, which moves currentXP towards targetXP and
 * redraws the bar through DrawBar, halting while a level-up popup is open. The close button stays
 * locked until that is over; pressing it starts CloseSequence, which closes the window, sends the
 * icons flying and then refreshes the profile view.
 */
#include "game/pvp/finish/PvPFinishMatchPopup.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/pvp/results/PvPNewLevelPopup.hpp"
#include "game/pvp/views/PvPProfileUI.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

constexpr const char* kTrophySound = "event:/UI/PVP_MENU/ui_pvp_menu_gain_trophy";
constexpr const char* kMedalSound = "event:/UI/PVP_MENU/ui_pvp_menu_gain_medal";

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A missing text or one that does not start with a number gives 0, since from_chars then leaves
// the value as it was.
int32_t ReadNumber(const engine::Ref<engine::ui::Text>& text) {
    int32_t value = 0;
    if (text) std::from_chars(text->text().data(), text->text().data() + text->text().size(), value);
    return value;
}

}  // namespace

void PvPFinishMatchPopup::Init(int32_t inOldXP, int32_t inTargetXP, PvPMode mode, PvPFinishMatchStatus status,
                               int32_t kills, bool inIsMVP) {
    oldXP = inOldXP;
    targetXP = inTargetXP;
    currentXP = static_cast<float>(oldXP);
    deltaXP = targetXP - oldXP;
    pvpMode = mode;
    finishMatchStatus = status;
    isWinner = status == PvPFinishMatchStatus::Victory;
    isMVP = inIsMVP;
    levelUps = 0;
    SetText(TitleText, PvPGameMode::GetFinishMatchStatusText(status));
    SetText(TrophiesText, engine::FormatText(engine::Localization::Current().GetText("PvP/UI/AddTrophies"),
                                             std::to_string(deltaXP)));
    SetText(KillsText, std::to_string(kills));
    SetActive(KillsMedal, kills > 0);
    for (const auto& [medal, of] :
         {std::pair{DMMedal, PvPMode::DM}, std::pair{TDMMedal, PvPMode::TDM},
          std::pair{CTFMedal, PvPMode::CTF}, std::pair{FreeModeMedal, PvPMode::FreeMode}})
        SetActive(medal, isWinner && mode == of);
    SetActive(MVPMedal, isMVP);
    if (CloseButton) CloseButton->SetInteractable(false);
    OpenWindow();
    StartRoutine(IncrementXP());
}

// The numbers count from the start of the current stage: if it runs from 100 to 200, experience
// 130 shows as 30 of 100. The level uses the whole points reached, while the text rounds up, so
// 199.4 shows 100 of 100 and still the old level. Without a controller nothing is drawn and the
// level is 0.
int32_t PvPFinishMatchPopup::DrawBar(float experience) {
    PvPProfileController* controller = PvPProfileController::Instance();
    if (!controller) return 0;
    const PvPProfile& profile = controller->GetProfile();
    const auto whole = static_cast<int32_t>(experience);
    const int32_t base = controller->GetProgressionPathCurrentStageXP(profile, whole);
    SetText(CurrentXPText, std::to_string(static_cast<int32_t>(std::ceil(currentXP)) - base));
    SetText(MaxXPText, std::to_string(controller->GetProgressionPathNextStageXP(profile, whole) - base));
    if (LevelBarSlider)
        LevelBarSlider->SetValueWithoutNotify(controller->GetProgressionPathPercent(profile, currentXP));
    const int32_t level = controller->GetProgressionPathCurrentLevel(profile, whole);
    SetText(CurrentLevelText, std::to_string(level));
    SetText(NextLevelText, std::to_string(controller->GetProgressionPathNextLevel(profile, whole)));
    return level;
}

// Without a controller the maximum text shows, as it does at the top level.
void PvPFinishMatchPopup::ShowPathOrMax(int32_t level) {
    const PvPProfileController* controller = PvPProfileController::Instance();
    const bool belowTop = controller && level < controller->GetMaxLevel();
    SetActive(PathLevelXP, belowTop);
    SetActive(MaxLevelText, !belowTop);
}

engine::Routine PvPFinishMatchPopup::IncrementXP() {
    AudioManager* audio = AudioManager::Instance();
    if (audio) progressSound_ = audio->Play(z_SoundConst::Event::UI_PVP_MENU_ui_pvp_menu_progressbar_fill);
    paused = false;
    // Taking the starting level from the first draw keeps it from counting as a level-up.
    lastLevel_ = DrawBar(currentXP);
    ShowPathOrMax(lastLevel_);
    co_await engine::WaitForSeconds(1.0f);
    // The callback given to the level popup tests this reference first, so it does nothing once
    // the reference is empty.
    const engine::Ref<PvPFinishMatchPopup> self(*this);
    const auto resumed = [self] { return !self || !self->paused; };
    while (currentXP < static_cast<float>(targetXP)) {
        co_await engine::WaitUntil(resumed);
        // At 10 points a second a gain of 25 takes about 2.5 seconds, pauses aside. The clamp
        // lands the last step exactly on the target, which ends the loop.
        currentXP = std::clamp(currentXP + kXPPerSecond * engine::App::Current().time().deltaTime(), 0.0f,
                               static_cast<float>(targetXP));
        const int32_t level = DrawBar(currentXP);
        if (level != lastLevel_) {
            lastLevel_ = level;
            // Set before the popup's Init, so a callback that comes at once is not overwritten.
            // With no popup nobody would clear it, so the else branch does.
            paused = true;
            ++levelUps;
            const PvPProfileController* controller = PvPProfileController::Instance();
            if (NewLevelPopup)
                NewLevelPopup->Init(level, controller ? controller->GetProgressionStage(level) : nullptr,
                                    [self] {
                                        if (!self) return;
                                        self->paused = false;
                                        self->progressSound_.SetPaused(false);
                                    });
            else
                paused = false;
            progressSound_.SetPaused(paused);
        }
        ShowPathOrMax(lastLevel_);
        co_await engine::WaitForNextFrame();
    }
    progressSound_.Stop(engine::StopMode::Immediate);
    if (CloseButton) CloseButton->SetInteractable(true);
    SelectDefault();
}

void PvPFinishMatchPopup::Button_Close() {
    // Locked at once so that a second press cannot start another CloseSequence.
    if (CloseButton) CloseButton->SetInteractable(false);
    StartRoutine(CloseSequence());
}

// The flag is shared because the callback may run after this method has returned.
void PvPFinishMatchPopup::FlyMedal(const FlyItemUIData& flight, int32_t amount,
                                   const std::shared_ptr<bool>& done) {
    flight.Fly(1, amount, transform(), kMedalSound, [done] { *done = true; });
}

engine::Routine PvPFinishMatchPopup::CloseSequence() {
    CloseWindow();
    if (PvPManagerUI* screen = PvPManagerUI::Instance()) screen->SelectDefault();
    co_await engine::WaitForSeconds(0.1f);
    // A gain of 30 flies as five icons worth 6 each; nothing waits for them, as their callback is
    // empty.
    FlyItemTrophies.Fly(kTrophyIcons, deltaXP / kTrophyIcons, transform(), kTrophySound, {});
    // Starts true so that with no medals the wait below ends at once.
    const auto done = std::make_shared<bool>(true);
    // The kills are not kept in a field, so they are read back from the text Init wrote.
    const int32_t kills = ReadNumber(KillsText);
    std::vector<std::pair<const FlyItemUIData*, int32_t>> medals;
    if (kills >= 1) medals.emplace_back(&FlyItemKillsMedal, kills);
    for (const auto& [flight, of] :
         {std::pair{&FlyItemDM, PvPMode::DM}, std::pair{&FlyItemTDM, PvPMode::TDM},
          std::pair{&FlyItemCTF, PvPMode::CTF}, std::pair{&FlyItemFreeMode, PvPMode::FreeMode}})
        if (isWinner && pvpMode == of) medals.emplace_back(flight, 1);
    if (isMVP) medals.emplace_back(&FlyItemMVP, 1);
    for (const auto& [flight, amount] : medals) {
        *done = false;
        co_await engine::WaitForSeconds(0.1f);
        FlyMedal(*flight, amount, done);
    }
    const auto landed = [done] { return *done; };
    co_await engine::WaitUntil(landed);
    if (ProfileUI) ProfileUI->Init(engine::RoomService::Get().localPlayer());
    StopAllRoutines();
}
