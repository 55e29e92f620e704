/*
 * Applies hits to a player and reports the outcome to the interface, chat, PvP mode and other
 * peers. TakeDamage filters a hit, then forwards it to the owner or, where it applies, runs
 * ApplyHit, CheckIsDeadAction and CheckIsKilled in that order. ApplyHit stores a poisoner in
 * lastPoisonInitiator, and a later flat hit names that player as the killer. After a forwarded hit
 * the base class calls AfterForwardedHit, which plays the impact sound here and sends it to the
 * others.
 */
#include "game/player/damage/PlayerDamagable.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/damage/DamageTables.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/DamageIndicator.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

// A PvP overlay of the interface manager.
template <class Overlay>
Overlay* OverlayOf(engine::Ref<Overlay> BaseUIManager::*field) {
    // The field is given as a member pointer, such as &BaseUIManager::PvPCrosshair. Without a
    // manager the result is null, so callers test it.
    const BaseUIManager* ui = BaseUIManager::Instance();
    return ui ? (ui->*field).get() : nullptr;
}

const engine::RoomPlayer& LocalPeer() {
    return engine::RoomService::Get().localPlayer();
}

BuffableEntity* BuffsOf(const engine::Component& component) {
    return component.GetComponentInParent<BuffableEntity>(true);
}

}  // namespace

const engine::RpcTableBase& PlayerDamagable::rpcTable() const {
    static const auto table = [] {
        auto built = DamagableRpcTable<PlayerDamagable>();
        // These three are registered for the view's owner as sender, unlike the two hits from the
        // base table, which any member may send because attackers do.
        built.Add("RPC_PlayImpactSound", engine::RpcSender::Owner, &PlayerDamagable::RPC_PlayImpactSound)
            .Add("RPC_SendKillerVictimInfo", engine::RpcSender::Owner,
                 &PlayerDamagable::RPC_SendKillerVictimInfo)
            .Add("RPC_PlayerSharkKilled", engine::RpcSender::Owner, &PlayerDamagable::RPC_PlayerSharkKilled);
        return built;
    }();
    return table;
}

void PlayerDamagable::Awake() {
    AbstractDamagable::Awake();
    if (!player) player = GetComponentInParent<Player>(true);
}

bool PlayerDamagable::IsDead() const {
    // A player without stats counts as alive, the reverse of an animal without its character, so
    // code after this test must still check both pointers before touching health.
    return player && player->Stats && player->Stats->IsDead();
}

const engine::RoomPlayer* PlayerDamagable::OwnerOf(const PlayerDamagable& damagable) const {
    const engine::NetworkView* view = damagable.networkView();
    return view ? view->owner() : nullptr;
}

bool PlayerDamagable::IsEnemy(const PlayerDamagable& other) const {
    PvPGameMode* mode = PvPGameMode::Instance();
    // With no mode, player or owner to ask, nobody is an enemy, and TakeDamage drops a player's
    // hit when friendly fire is off.
    if (!mode || !player || !other.player) return false;
    const engine::RoomPlayer* mine = OwnerOf(*this);
    const engine::RoomPlayer* theirs = OwnerOf(other);
    return mine && theirs && mode->AreEnemies(*mine, *theirs);
}

void PlayerDamagable::TakeDamage(DamageType damageType, AbstractDamagable* initiator,
                                 const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    if (IsDead() || (player && player->Stats && player->Stats->disableDamage)) return;
    // Null for an initiator that is not a player as well as for none, so such hits skip the
    // friendly-fire test and the PvP overlays.
    auto* attacker = dynamic_cast<PlayerDamagable*>(initiator);
    if (attacker && !LoadedWorldOptions().FriendlyFire && !IsEnemy(*attacker)) return;
    // This comes before the ownership fork, so the attacker's peer shows blood without waiting for
    // the owner.
    if (!(player && player->IsLocal()))
        if (ParticleManager* particles = ParticleManager::Instance()) particles->SpawnBlood(hitPoint, normal);
    const bool pvpAttack = LobbyController::IsPvPRoom() && attacker;

    if (!AppliesHere()) {
        // The attacker's crosshair reacts before the owner has decided whether the hit is blocked.
        if (pvpAttack)
            if (auto* crosshair = OverlayOf<PvPCrosshair>(&BaseUIManager::PvPCrosshair)) crosshair->OnHit();
        if (initiator) ForwardTakeDamage(damageType, *initiator, hitPoint, normal);
        return;
    }
    // Blocking is judged where the hit applies and stops all of it: no loss, no poison and no kill
    // check.
    if (player && player->IsBlockDamage()) {
        if (pvpAttack) {
            if (auto* indicator = OverlayOf<PvPDamageIndicator>(&BaseUIManager::PvPDamageIndicator))
                indicator->OnTakeDamage(attacker->player.get(), true);
            if (auto* crosshair = OverlayOf<PvPCrosshair>(&BaseUIManager::PvPCrosshair))
                crosshair->OnBlockDamage();
        }
        return;
    }
    if (!player || !player->Stats) return;
    const float before = player->Stats->currentHealth;
    ApplyHit(damageType, attacker);
    // Health is floored at zero so that overkill is not reported: with 0.10 left, a hit of 0.22
    // counts as 0.10.
    const float dealt = before - std::max(player->Stats->currentHealth, 0.0f);
    if (dealt > 0.0f) {
        PvPGameMode* mode = PvPGameMode::Instance();
        if (mode && attacker)
            if (const engine::RoomPlayer* from = OwnerOf(*attacker))
                mode->OnTakeDamage(*from, LocalPeer(), dealt);
        if (pvpAttack)
            if (auto* indicator = OverlayOf<PvPDamageIndicator>(&BaseUIManager::PvPDamageIndicator))
                indicator->OnTakeDamage(attacker->player.get(), false);
    }
    CheckIsDeadAction();
    CheckIsKilled(attacker, damageType);
}

// The damage table: the loss, the recorded cause, poison and the hurt sound.
void PlayerDamagable::ApplyHit(DamageType damageType, PlayerDamagable* attacker) {
    // Both pointers are used unchecked, so the caller must have tested them, as TakeDamage does.
    CharacterStats& stats = *player->Stats;
    const damage_tables::PlayerHit hit = damage_tables::PlayerHitOf(damageType);
    stats.currentHealth -= LobbyController::IsPvPRoom() ? hit.pvpLoss : hit.loss;
    if (hit.recordsCause) stats.LastDamageType = damageType;
    if (damage_tables::IsPoisoned(damageType)) {
        // Remembered beyond this hit because TakeFlatDamage carries no initiator and passes this
        // player to CheckIsKilled instead.
        if (attacker) lastPoisonInitiator = attacker;
        if (BuffableEntity* buffs = BuffsOf(*this)) buffs->AddBuff(BuffType::Poison);
    }
    if (hit.loss <= 0.0f && hit.pvpLoss <= 0.0f) return;
    // The loss is already taken, so IsDead tells whether this bite was the deadly one; it is
    // counted and the hurt sound is skipped.
    if (damageType == DamageType::Shark && stats.IsDead()) {
        StatsManager::AddStat(StatisticsId::DieFromShark, 1);
        return;
    }
    const bool onRaft = player->fpsController && player->fpsController->onDovo;
    // The bite has cost health by now; just the sound is left out.
    if (damageType == DamageType::Shark && onRaft) return;
    PlayHurtSound(true);
}

// Typed hits pass true and are heard from this object; flat hits pass false and play without a
// place.
void PlayerDamagable::PlayHurtSound(bool positioned) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const bool male = player && player->SexPlayerType == SexPlayerType::Male;
    const engine::Guid& hurt = male ? z_SoundConst::Event::Character_Player_pl_take_damage
                                    : z_SoundConst::Event::Character_Player_pl_take_damage_female;
    if (positioned)
        audio->Play(gameObject(), hurt);
    else
        audio->Play(hurt);
}

void PlayerDamagable::TakeFlatDamage(float damage, DamageType damageType) {
    if (IsDead()) return;
    if (!AppliesHere()) {
        ForwardTakeFlatDamage(damage, damageType);
        return;
    }
    PlayHurtSound(false);
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::PVP_Weapons_pvp_poison_tick);
    if (const BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->DamageIndicator)
        ui->DamageIndicator->SetPoisonTick();
    if (!player || !player->Stats) return;
    // A flat amount is in hundredths of full health, unlike the fractions in the damage table: 5
    // takes 0.05.
    player->Stats->currentHealth -= damage / 100.0f;
    player->Stats->LastDamageType = damageType;
    CheckIsDeadAction();
    // With no poisoner remembered this passes null, and CheckIsKilled may look for an assistant.
    CheckIsKilled(lastPoisonInitiator.get(), damageType);
}

void PlayerDamagable::CheckIsDeadAction() {
    // Called after hits that may not have killed, so it must leave the buffs of a living player
    // alone.
    if (!IsDead()) return;
    if (BuffableEntity* buffs = BuffsOf(*this)) buffs->RemoveBuffAll();
}

void PlayerDamagable::CheckIsKilled(PlayerDamagable* killer, DamageType damageType) {
    PvPGameMode* mode = PvPGameMode::Instance();
    const bool pvpRoom = LobbyController::IsPvPRoom();
    // In a PvP room a hit without a player behind it is credited to the last assistant the mode
    // names. This has to come before killerOwner is read; for a victim still alive the result goes
    // unused.
    if (!killer && pvpRoom && mode)
        if (Player* assistant = mode->GetLastAssistant(LocalPeer()))
            killer = assistant->GetComponentInChildren<PlayerDamagable>(true);
    const bool dead = IsDead();
    const engine::RoomPlayer* killerOwner = killer ? OwnerOf(*killer) : nullptr;
    // A death without a known killer skips chat and mode but still reaches the feed below.
    if (dead && killerOwner) {
        if (ChatManager* chat = ChatManager::Instance()) chat->OnPlayerKilled(*killerOwner, LocalPeer());
        if (mode) mode->SendOnKill(*killerOwner, LocalPeer());
    }
    engine::NetworkView* view = networkView();
    // Offline this is false, so nothing is sent and only local calls run.
    const bool ownsView = LobbyController::InRoom() && view && view->IsMine();
    if (pvpRoom && dead && ownsView) {
        // An optional lets a death without a killer travel in the same message.
        const std::optional<engine::RoomPlayer> killerPeer =
            killerOwner ? std::optional<engine::RoomPlayer>(*killerOwner) : std::nullopt;
        // Run here and then sent to Others, which leaves out this peer, so the line is not added
        // twice.
        RPC_SendKillerVictimInfo(killerPeer, LocalPeer(), damageType);
        view->RPC("RPC_SendKillerVictimInfo", engine::RpcTarget::Others, killerPeer, LocalPeer(), damageType);
        ZudiDuveziviz::ReportPvPKillWithWeapon(engine::EnumName(damageType));
    }
    if (damageType == DamageType::Shark && dead && !pvpRoom) {
        // The local call also covers play outside a room, where the message below is not sent.
        RPC_PlayerSharkKilled();
        if (ownsView) view->RPC("RPC_PlayerSharkKilled", engine::RpcTarget::Others);
    }
}

void PlayerDamagable::AfterForwardedHit(DamageType damageType, AbstractDamagable* dealer, int32_t dealerId) {
    // A dealer that was not found is null and fails the cast, so the impact sound is kept to hits
    // by a known player.
    if (!LobbyController::IsPvPRoom() || !dynamic_cast<PlayerDamagable*>(dealer) || !player) return;
    const bool blocked = player->IsBlockDamage();
    const ActiveItem* hand = player->Inventory ? player->Inventory->activeSlot.get() : nullptr;
    // An empty hand sends 0. The item matters only for a blocked hit, since PlayerImpactSound
    // otherwise goes by the cause.
    const int32_t held = hand && hand->slotModel ? static_cast<int32_t>(hand->slotModel->GetItemType()) : 0;
    // The 0 stands where the message carries dealerId; the handler ignores that argument, so both
    // calls choose the same sound.
    RPC_PlayImpactSound(blocked, held, 0, damageType);
    if (engine::NetworkView* view = networkView(); view && view->IsMine())
        view->RPC("RPC_PlayImpactSound", engine::RpcTarget::Others, blocked, held, dealerId, damageType);
}

void PlayerDamagable::RPC_PlayImpactSound(bool isBlockDamage, int32_t activeItem, int32_t /*DamagableId*/,
                                          DamageType damageType) {
    // The item travels as a plain integer and is cast back here; when the hit was blocked, a value
    // without a case gives no sound.
    const auto sound = damage_tables::PlayerImpactSound(
        isBlockDamage, static_cast<Torvane::ItemType>(activeItem), damageType);
    if (!sound) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(gameObject(), *sound);
}

void PlayerDamagable::RPC_SendKillerVictimInfo(std::optional<engine::RoomPlayer> killer,
                                               engine::RoomPlayer victim, DamageType damageType) {
    // Without a killer the line gets an empty name in the killer's place.
    if (auto* feed = OverlayOf<PvPKillerVictimWindow>(&BaseUIManager::PvPKillerVictimWindow))
        feed->AddLine(killer ? killer->nickName : std::string(), victim.nickName, damageType);
}

void PlayerDamagable::RPC_PlayerSharkKilled() {
    // ForEachSharkDo is called on the class, not on an instance, so the manager's presence is
    // tested separately first.
    if (!EnemyManager::Instance()) return;
    EnemyManager::ForEachSharkDo([](Shark& shark) { shark.OnPlayerDied(); });
}
