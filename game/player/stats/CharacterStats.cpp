/*
 * Keeps a player's vitals and experience and turns their changes into HUD, sound and network
 * updates. Awake finds the owning player and network view; Update then works for the local player
 * only, draining and healing first and comparing health with its previous value afterwards. Remote
 * copies take health and the damage flag from OnSerializeView. Experience passes through AddExp
 * and AddGain, which also sends it to the room, and ends in CheckLevelUp.
 */
#include "game/player/stats/CharacterStats.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/guided/z_HalloweenManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/saveload/BSIPlayerStats.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/CharacterStatsUI.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/DamageIndicator.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

struct CharacterStatsEvents {
    engine::Event<int32_t> playerLevelChanged;
};

constexpr float kLevelBarDelay = 1.15f;
constexpr float kPoisonPulseHalf = 0.5f;

// Keeps the list's order and adds a blueprint at most once, even if extra repeats it: [A, B] with
// [B, C, C] becomes [A, B, C].
void AppendMissing(std::vector<Torvane::ItemType>& list, const std::vector<Torvane::ItemType>& extra) {
    for (Torvane::ItemType draft : extra)
        if (std::find(list.begin(), list.end(), draft) == list.end()) list.push_back(draft);
}

// Event blueprints recorded by a seasonal store whose model has such a list.
template <class Store>
void AppendSeasonalDrafts(std::vector<Torvane::ItemType>& list) {
    if (Store* store = Store::Instance())
        if (const auto& drafts = store->model().learnedDrafts) AppendMissing(list, *drafts);
}

void SetHeartbeat(float health) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetParameterValue(z_SoundConst::Event::Character_Player_pl_heartbeat,
                                 z_SoundConst::Parameter::Character_Player_pl_heartbeat__pl_Health,
                                 health * 100.0f);
}

}  // namespace

engine::Event<int32_t>& CharacterStats::PlayerLevelChanged() {
    return engine::AppStatic<CharacterStatsEvents>::Get().playerLevelChanged;
}

const engine::RpcTableBase& CharacterStats::rpcTable() const {
    // The name registered here must match the string AddGain sends.
    static const auto table = engine::RpcTable<CharacterStats>().Add(
        "RPC_AddExpLocalPlayer", engine::RpcSender::Owner, &CharacterStats::RPC_AddExpLocalPlayer);
    return table;
}

void CharacterStats::Awake() {
    view_ = GetComponentInParent<engine::NetworkView>(true);
    playerOwner_ = GetComponentInParent<Player>(true);
    isPvP = LobbyController::IsPvPRoom();
    if (_playerStats) _playerStats->SyncWithRemoteServer();
    if (playerLevelsData) playerLevelsData->SyncWithRemoteServer();
}

void CharacterStats::Start() {
    if (!IsLocalPlayer()) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(gameObject(), z_SoundConst::Event::Character_Player_pl_heartbeat);
    SetHeartbeat(currentHealth);
    UpdateUi();
    prevHealth = currentHealth;
}

bool CharacterStats::IsLocalPlayer() const {
    return playerOwner_ && playerOwner_->IsLocal();
}

CharacterStatsUI* CharacterStats::Hud() const {
    if (!IsLocalPlayer()) return nullptr;
    const BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->CharacterStatsUI ? ui->CharacterStatsUI.get() : nullptr;
}

void CharacterStats::Update() {
    if (!IsLocalPlayer()) return;
    const float dt = engine::App::Current().time().deltaTime();
    if (playerOwner_->armsAnimator) playerOwner_->armsAnimator->SetDeadAnim(currentHealth <= 0.0f);
    // The arms animation is set before this exit, so it follows both death and revival. A dead
    // player's invulnerability countdown pauses too.
    if (currentHealth <= 0.0f) return;
    SetHeartbeat(currentHealth);
    CharacterStatsUI* hud = Hud();
    DrainAndRegenerate(dt, hud);

    // After a level-up the full bar stays for kLevelBarDelay seconds, then the carried-over
    // experience is drawn. The divisions by 100 cancel: 30 of 120 gives 30 / 1.2 / 100 = 0.25.
    if (barIsFull) animTimer -= dt;
    if (animTimer <= 0.0f) {
        if (hud) hud->SetLevelExp(currentExp / (expToLvl / 100.0f) / 100.0f);
        barIsFull = false;
        animTimer = kLevelBarDelay;
    }

    UpdateHurtOverlay(hud);

    // The dying message goes out once per fall below 0.1 and is armed again above 0.1. A drop from
    // 0.12 to 0.09 sends it; a further drop to 0.05 does not.
    if (currentHealth <= 0.0f || currentHealth > 0.1f) {
        onceSendDyingMessage = true;
    } else if (currentHealth > 0.0f && currentHealth < 0.1f && onceSendDyingMessage) {
        onceSendDyingMessage = false;
        if (ChatManager* chat = ChatManager::Instance()) chat->OnPlayerDying();
    }

    if (invulnerabilityTime > 0.0f) {
        invulnerabilityTime -= dt;
        if (invulnerabilityTime <= 0.0f) disableDamage = false;
    }
}

// Hunger, thirst, regeneration and starvation; none of them clamps.
void CharacterStats::DrainAndRegenerate(float dt, CharacterStatsUI* hud) {
    const bool healthAnimating = hud && hud->isHealthAnimNow;
    const auto showHealth = [&] {
        if (hud) hud->SetHealth(currentHealth);
    };
    const bool hungerThirst = LoadedWorldOptions().HungryThirst;
    if (hungerThirst && _playerStats) {
        // Only a positive value drains, so the last step may end slightly below zero; the
        // starvation tests below therefore use <= 0.
        if (currentFood > 0.0f && !(hud && hud->isFoodAnimNow)) {
            currentFood -= dt * _playerStats->hungerSpeed;
            if (hud) hud->SetFood(currentFood);
        }
        if (currentWater > 0.0f && !(hud && hud->isWaterAnimNow)) {
            currentWater -= dt * _playerStats->thirstSpeed;
            if (hud) hud->SetWater(currentWater);
        }
    }
    // Healing does not depend on the HungryThirst option. Food and water heal separately at value
    // / 500 a second: with both at 1, health gains 0.004 a second, so 0.5 is regained in 125
    // seconds.
    if (currentHealth < 1.0f && !isPvP) {
        if (currentFood >= 0.75f && !healthAnimating) {
            currentHealth += dt * currentFood / 500.0f;
            showHealth();
        }
        if (currentWater >= 0.5f && !healthAnimating) {
            currentHealth += dt * currentWater / 500.0f;
            showHealth();
        }
    }
    // Each empty bar costs deathSpeed on its own, so health falls twice as fast with both empty.
    // During the tutorial the bars still drain but cost no health. UpdateHurtOverlay draws the
    // loss.
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (hungerThirst && _playerStats && !(tutorial && tutorial->IsTutor())) {
        if (currentFood <= 0.0f && !healthAnimating) currentHealth -= dt * _playerStats->deathSpeed;
        if (currentWater <= 0.0f && !healthAnimating) currentHealth -= dt * _playerStats->deathSpeed;
    }
}

// A loss, say 0.5 to 0.4, sets pain and moves prevHealth to 0.4; the next update without a further
// loss clears pain and calms the indicator. A gain moves prevHealth only once pain is cleared.
// Changes during the HUD's health animation are compared after it ends.
void CharacterStats::UpdateHurtOverlay(CharacterStatsUI* hud) {
    if (hud && hud->isHealthAnimNow) return;
    const BaseUIManager* ui = BaseUIManager::Instance();
    DamageIndicator* indicator = ui && ui->DamageIndicator ? ui->DamageIndicator.get() : nullptr;
    if (prevHealth > currentHealth) {
        if (poisoned) RestartPoisonPulse();
        pain = true;
        prevHealth = currentHealth;
        if (hud) hud->SetHealth(currentHealth);
        if (indicator) indicator->Hurtness(poisoned);
    } else if (pain && currentHealth >= prevHealth) {
        pain = false;
        if (hud) hud->SetHealth(currentHealth);
        if (indicator) indicator->Safeness();
    } else if (currentHealth > prevHealth) {
        prevHealth = currentHealth;
    }
}

void CharacterStats::RestartPoisonPulse() {
    // Stopping the running pulse first keeps two of them from writing the same alpha.
    StopRoutine(poisonSeq_);
    poisonSeq_ = StartRoutine(PoisonPulse());
}

// The poisoned overlay fades to 1 and back to 0, half a second each way.
engine::Routine CharacterStats::PoisonPulse() {
    static constexpr float kTargets[] = {1.0f, 0.0f};
    for (const float target : kTargets) {
        CharacterStatsUI* hud = Hud();
        // Each leg starts from the alpha on screen, so a restarted pulse does not jump: starting
        // at 0.4, the rising leg is at 0.4 + 0.6 * 0.5 = 0.7 halfway.
        const float from = hud ? hud->PoisonedAlpha() : 0.0f;
        float elapsed = 0.0f;
        while (elapsed < kPoisonPulseHalf) {
            engine::Wait frame = engine::WaitForNextFrame();
            co_await frame;
            elapsed += engine::App::Current().time().deltaTime();
            if (CharacterStatsUI* shown = Hud())
                shown->SetPoisonedAlpha(from + (target - from) * std::min(elapsed / kPoisonPulseHalf, 1.0f));
        }
    }
}

// The gain is split among the players because AddGain hands the same amount to the others: 3 items
// at 20, multiplier 1 and 2 players give 3 * 20 / 2 = 30 each, before MULT_EXP_MP. At MAX_LEVEL
// experience is set to 0 and nothing is shared.
void CharacterStats::AddExp(AddExpType action, int32_t count) {
    if (LoadedWorldOptions().UnlockAllLevels) return;
    if (lvl < MAX_LEVEL) {
        const int32_t perAction = playerLevelsData ? playerLevelsData->GetExpForAction(action) : 0;
        if (perAction == 0) return;
        const size_t inRoom = TorvanePlayerManager::Players().size();
        // At least 1, so an empty player list does not divide by zero.
        const float players = static_cast<float>(std::max<size_t>(inRoom, 1));
        float gain = static_cast<float>(count) * static_cast<float>(perAction) *
                     static_cast<float>(ShopManager::GetExpMultiplayer()) / players;
        if (players >= 2.0f && playerLevelsData) gain *= playerLevelsData->MULT_EXP_MP;
        AddGain(gain);
    } else {
        currentExp = 0.0f;
    }
    CheckLevelUp();
}

void CharacterStats::AddExp(float value) {
    if (LoadedWorldOptions().UnlockAllLevels) return;
    if (lvl < MAX_LEVEL)
        AddGain(value);
    else
        currentExp = 0.0f;
    CheckLevelUp();
}

// Others excludes the sender, whose own share is added directly, so the gain is not counted twice
// here. Only the owner of the view sends.
void CharacterStats::AddGain(float gain) {
    currentExp += gain;
    if (LobbyController::InRoom() && view_ && view_->IsMine())
        view_->RPC("RPC_AddExpLocalPlayer", engine::RpcTarget::Others, gain);
}

// Runs on the sender's copy at the receiving peer, so it credits the local player instead of this
// object. A NaN would stay in currentExp through later sums, hence the check first.
void CharacterStats::RPC_AddExpLocalPlayer(float expDelta) {
    if (!std::isfinite(expDelta)) {
        engine::LogWarning("RPC_AddExpLocalPlayer with a gain that is not finite; dropped");
        return;
    }
    Player* local = Player::Instance();
    if (!local || !local->Stats) return;
    CharacterStats& stats = *local->Stats;
    stats.currentExp += expDelta;
    // A failing level check is logged and does not escape into the caller; the added experience
    // stays.
    try {
        stats.CheckLevelUp();
    } catch (const std::exception& error) {
        engine::LogError(std::string("Shared experience level check failed: ") + error.what());
    }
}

void CharacterStats::CheckLevelUp() {
    CharacterStatsUI* hud = Hud();
    if (hud) hud->SetLevelExp(currentExp / expToLvl);
    if (currentExp < expToLvl) return;
    SetPlayerLevel(std::min(lvl + 1, MAX_LEVEL), true);
    StatsManager::UpdateStat(StatisticsId::LevelReached, lvl);
    if (hud) hud->TriggerLevelFull();
    barIsFull = true;
    // The surplus is taken against the old threshold before the new level's threshold is loaded:
    // 130 of 100 carries 30 over. A surplus that covers another level waits for the next call.
    currentExp = currentExp - expToLvl > 0.0f ? currentExp - expToLvl : 0.0f;
    expToLvl = static_cast<float>(playerLevelsData ? playerLevelsData->GetExpToLevel(lvl) : 1);
    if (const BaseUIManager* ui = BaseUIManager::Instance()) {
        if (ui->BuildingWindow) ui->BuildingWindow->UpdateBuildingReceipt();
        if (ui->CraftingWindow) ui->CraftingWindow->UpdateCraftingReceipt();
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::Character_Player_pl_levelup);
    ZudiDuveziviz::ReportPlayerLevel(lvl);
}

// Listeners hear only a real change, and only when asked: loading and resetting pass false.
void CharacterStats::SetPlayerLevel(int32_t level, bool invokeListeners) {
    const bool changed = lvl != level;
    lvl = level;
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (!(manager && manager->IsCreativeMode)) StatsManager::UpdateStat(StatisticsId::LevelReached, level);
    if (changed && invokeListeners) PlayerLevelChanged().Raise(level);
}

void CharacterStats::LoadStats(const BSIPlayerStats& record) {
    currentHealth = record.currentHealth;
    currentFood = record.currentFood;
    currentWater = record.currentWater;
    SetPlayerLevel(record.lvl, false);
    currentExp = record.currentExp;
    currentStamina = record.currentStamina;
    expToLvl = static_cast<float>(playerLevelsData ? playerLevelsData->GetExpToLevel(record.lvl) : 1);
    completeTutorialSailman = record.completeTutorialSailman;
    // The master client takes the record's blueprints as its list, while other clients merge them
    // into what they already have. Both branches leave a list, which the seasonal calls below
    // dereference.
    if (LobbyController::IsMasterClient()) {
        learnedDrafts =
            record.learnedDrafts ? record.learnedDrafts : std::make_shared<std::vector<Torvane::ItemType>>();
    } else {
        if (!learnedDrafts) learnedDrafts = std::make_shared<std::vector<Torvane::ItemType>>();
        if (record.learnedDrafts) AppendMissing(*learnedDrafts, *record.learnedDrafts);
    }
    AppendSeasonalDrafts<Torvane::z_HalloweenManager>(*learnedDrafts);
    AppendSeasonalDrafts<ChristmasManager>(*learnedDrafts);
    UpdateUi();
}

void CharacterStats::ResetStats() {
    currentStamina = currentFood = currentHealth = currentWater = 1.0f;
    currentExp = 0.0f;
    SetPlayerLevel(1, false);
    expToLvl = static_cast<float>(playerLevelsData ? playerLevelsData->GetExpToLevel(1) : 1);
    learnedDrafts = std::make_shared<std::vector<Torvane::ItemType>>();
    UpdateUi();
}

// Refills the vitals but, unlike ResetStats, keeps level, experience and blueprints.
void CharacterStats::OnRespawn() {
    currentFood = currentHealth = currentWater = currentStamina = 1.0f;
    UpdateUi();
}

void CharacterStats::UpdateUi() {
    if (CharacterStatsUI* hud = Hud())
        hud->SetAllStats({currentHealth, currentFood, currentWater, currentStamina, currentExp / expToLvl});
}

bool CharacterStats::CanSprinting() const {
    return !_playerStats || currentStamina >= _playerStats->CanRunStaminaValue;
}

void CharacterStats::AddStaminaTick(float dt) {
    if (_playerStats)
        currentStamina = std::min(currentStamina + _playerStats->staminaIncreasedSpeed * dt, 1.0f);
}

void CharacterStats::ClaimStaminaTick(float dt) {
    if (_playerStats)
        currentStamina = std::max(currentStamina - _playerStats->staminaDecreasedSpeed * dt, 0.0f);
}

// Without a WeatherManager this gives 0 seconds, so the two checks below only ask whether anything
// is left.
float CharacterStats::GameHoursSeconds(float hours) const {
    const WeatherManager* weather = WeatherManager::Instance();
    return weather ? weather->GameHourToSeconds(weather->cycle, weather->cycle + hours) : 0.0f;
}

// Projects the drain at the present speed: at 0.0005 a second, 600 seconds cost 0.3, so food of
// 0.4 is enough and 0.2 is not.
bool CharacterStats::IsEnoughFoodForGameHour(float hours) const {
    const float speed = _playerStats ? _playerStats->hungerSpeed : 0.0f;
    return currentFood - speed * GameHoursSeconds(hours) > 0.0f;
}

bool CharacterStats::IsEnoughWaterForGameHour(float hours) const {
    const float speed = _playerStats ? _playerStats->thirstSpeed : 0.0f;
    return currentWater - speed * GameHoursSeconds(hours) > 0.0f;
}

// Replaces the time still running instead of adding to it. Update counts it down on the local
// player and clears the flag, which OnSerializeView carries to the other peers.
void CharacterStats::SetInvulnerability(float seconds) {
    disableDamage = true;
    invulnerabilityTime = seconds;
}

// Writes into the stats shared by every player object, so the speeds change for all of them. A
// full food bar then lasts 1 / 0.0005 = 2000 seconds, water about 1333.
void CharacterStats::EnableHungerThirst() {
    if (!_playerStats) return;
    _playerStats->hungerSpeed = 0.0005f;
    _playerStats->thirstSpeed = 0.00075f;
}

void CharacterStats::DisableHungerThirst() {
    if (!_playerStats) return;
    _playerStats->hungerSpeed = 0.0f;
    _playerStats->thirstSpeed = 0.0f;
}

void CharacterStats::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& /*info*/) {
    if (stream.isWriting()) {
        stream.SendNext(currentHealth);
        stream.SendNext(disableDamage);
        return;
    }
    // Reads must follow the order of the writes above. Both values are checked before either is
    // stored, so a bad packet leaves the copy unchanged.
    const auto health = stream.ReceiveNext<float>();
    const auto damageDisabled = stream.ReceiveNext<bool>();
    if (!health || !damageDisabled || !std::isfinite(*health)) {
        engine::LogWarning("Health stream with wrong values; dropped");
        return;
    }
    currentHealth = *health;
    // Taken before the flag is overwritten, because only the change from false to true starts the
    // blinking; later packets with true leave it running.
    const bool started = *damageDisabled && !disableDamage;
    disableDamage = *damageDisabled;
    if (!started) return;
    StopRoutine(blinkSeq_);
    blinkSeq_ = StartRoutine(BlinkSequence());
}

engine::Routine CharacterStats::BlinkSequence() {
    CustomizationPlayer* model = playerOwner_ ? playerOwner_->CurrentCustomizationPlayer() : nullptr;
    if (!model) co_return;
    // Only parts active at the start are collected, so blinking never switches on a part that was
    // already hidden.
    std::vector<engine::Ref<engine::SceneObject>> parts;
    for (engine::Transform* child : model->transform().children())
        if (child->gameObject().activeSelf()) parts.emplace_back(child->gameObject());
    bool visible = true;
    while (disableDamage) {
        co_await engine::WaitForSeconds(0.4f);
        // The flag may clear during the wait. The loop then ends, and the final pass shows the
        // collected parts even if the last blink had hidden them.
        if (!disableDamage) break;
        visible = !visible;
        for (auto& part : parts)
            if (part) part->SetActive(visible);
    }
    for (auto& part : parts)
        if (part) part->SetActive(true);
}
