/*
 * Runs a capture-the-flag flag: who carries it, when it goes home and when it scores. Trigger
 * contacts and the return timer are handled only where Decides is true; the outcome reaches the
 * other clients as RPCs, which run the same attach, detach and sound code there. The `carrier`
 * reference, `IsAtBase` and the timer together make up the state: at base, carried, or dropped and
 * waiting. The carrier's controller holds a reference back to the flag, which has to be set and
 * cleared along with `carrier`.
 */
#include "game/pvp/flags/PvPFlag.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Collider.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/MasterMadeCopy.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/arena/PvPFlagBase.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

constexpr const char* kForeignCopy = "A flag";

PvPScorePanel* ScorePanel() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui ? ui->PvPScorePanel.get() : nullptr;
}

const engine::RoomPlayer* OwnerOf(const Player& player) {
    const auto* view = player.GetComponent<engine::NetworkView>();
    return view ? view->owner() : nullptr;
}

int32_t LocalTeam(const PvPGameMode& match) {
    return match.GetTeamId(engine::RoomService::Get().localPlayer());
}

// Anything else that enters the trigger, such as scenery, is dropped before the component lookups.
bool CountsForContact(const engine::SceneObject& object) {
    const std::string& tag = object.tag();
    return tag == "Player" || tag == "PvP/Flag" || tag == "PvP/FlagBase";
}

}  // namespace

engine::NetworkView* PvPFlag::View() const {
    return GetComponent<engine::NetworkView>();
}

// Decisions are the owner's, or the offline game's.
bool PvPFlag::Decides() const {
    const engine::NetworkView* view = View();
    return !engine::RoomService::Get().InRoom() || !view || view->IsMine();
}

const engine::RpcTableBase& PvPFlag::rpcTable() const {
    using S = engine::RpcSender;
    // The incoming "AttachToPlayer" goes to Net_AttachToPlayer, which checks the view id before
    // the shared code runs. RPC_DestroyOnOwner takes calls from any member, since CallDestroy
    // sends it from clients that don't own the flag.
    static const auto table = engine::RpcTable<PvPFlag>()
                                  .Add("AttachToPlayer", S::Owner, &PvPFlag::Net_AttachToPlayer)
                                  .Add("DetachFromPlayer", S::Owner, &PvPFlag::DetachFromPlayer)
                                  .Add("RPC_PlaySound", S::Owner, &PvPFlag::RPC_PlaySound)
                                  .Add("RPC_DestroyOnOwner", S::AnyMember, &PvPFlag::RPC_DestroyOnOwner);
    return table;
}

void PvPFlag::Awake() {
    if (RefuseCopyNotMadeByMaster(*this, View(), kForeignCopy)) return;
    UpdateView();
}

// Every life over the network, a reused copy's as a fresh one's: no base yet, the return timer at
// rest and the team from the instantiation data.
void PvPFlag::OnNetInstantiate() {
    if (!gameObject().activeSelf() || RefuseCopyNotMadeByMaster(*this, View(), kForeignCopy)) return;
    Base = {};
    autoReturnToBaseTimeElapsed = 0.0f;
    const engine::NetworkView* view = View();
    // The first element carries the team as an int32; with no data or another type there, TeamId
    // stays as it was.
    if (view && !view->instantiationData().empty())
        if (const auto* team = view->instantiationData().front().As<int32_t>()) TeamId = *team;
    UpdateView();
}

void PvPFlag::OnEnable() {
    IsAtBase = true;
    UpdateView();
}

void PvPFlag::OnDisable() {
    IsAtBase = false;
    // Read before `carrier` is cleared, as the panel is to hear of a drop only if someone held the
    // flag.
    const bool carried = static_cast<bool>(carrier);
    if (carrier && carrier->fpsController) carrier->fpsController->PvPFlag = nullptr;
    carrier = nullptr;
    if (PvPScorePanel* panel = ScorePanel(); panel && carried) panel->OnFlagDropped(TeamId);
}

// The colour depends on the viewer: for a local player of team 2, the flag with TeamId 2 is blue
// and the other red. Outside a room or a match the colours stay as they are.
void PvPFlag::UpdateView() {
    const PvPGameMode* match = PvPGameMode::Instance();
    if (!match || !engine::RoomService::Get().InRoom()) return;
    const bool own = LocalTeam(*match) == TeamId;
    if (BlueFlag) BlueFlag->SetActive(own);
    if (RedFlag) RedFlag->SetActive(!own);
}

void PvPFlag::Update() {
    // Comes before the Decides check so that the flag follows its carrier on every client, half a
    // unit behind his back.
    if (carrier && carrier->fpsController) {
        const engine::Transform& body = carrier->fpsController->transform();
        transform().SetPosition(body.position() - 0.5f * body.forward());
    }
    if (!Decides()) return;
    // After this drop `carrier` is empty, so the return timer already starts in the same frame.
    if (carrier && carrier->Stats && carrier->Stats->IsDead()) DetachFromPlayer();
    if (carrier) {
        // Each drop gets the full waiting time: seconds the flag lay on the ground before this
        // pick-up don't count towards the next one.
        autoReturnToBaseTimeElapsed = 0.0f;
        return;
    }
    if (IsAtBase) return;
    autoReturnToBaseTimeElapsed += engine::App::Current().time().deltaTime();
    if (autoReturnToBaseTimeElapsed < AutoReturnToBaseTime) return;
    autoReturnToBaseTimeElapsed = 0.0f;
    ReturnToBase();
}

void PvPFlag::ReturnToBase() {
    IsAtBase = true;
    // Without a base reference only the state changes and the flag stays where it is.
    if (Base) transform().SetPosition(Base->transform().position());
    SendSoundEvent(PvPFlagEvent::return_flag, TeamId);
}

void PvPFlag::OnTriggerEnter(engine::Collider& other) {
    if (!Decides() || !CountsForContact(other.gameObject())) return;
    // Both handlers accept null, so the contact goes to each without first finding out what was
    // touched.
    OnContactWithFlag(other.GetComponentInParent<PvPFlag>());
    const auto* controller = other.GetComponentInParent<FirstPersonController>();
    OnContactWithPlayer(controller ? controller->GetComponentInParent<Player>() : nullptr);
}

// A carrier brings the enemy flag to his own flag standing at its base.
void PvPFlag::OnContactWithFlag(PvPFlag* other) {
    // Runs on the flag that stands at home, with `other` as the one being carried. If team 1's
    // flag is at its base and a player of team 1 brings team 2's flag, the capture counts for him
    // and team 2's flag is destroyed. With team 1's flag away from its base nothing happens.
    if (!other || other == this || !other->carrier || !IsAtBase) return;
    const engine::RoomPlayer* carrierOwner = OwnerOf(*other->carrier);
    PvPGameMode* match = PvPGameMode::Instance();
    if (!carrierOwner || !match) return;
    const int32_t team = match->GetTeamId(*carrierOwner);
    if (team != TeamId) return;
    match->OnCaptureFlag(*carrierOwner);
    other->CallDestroy();
    SendSoundEvent(PvPFlagEvent::deliver_flag, team);
}

void PvPFlag::OnContactWithPlayer(Player* player) {
    const engine::RoomPlayer* owner = player ? OwnerOf(*player) : nullptr;
    PvPGameMode* match = PvPGameMode::Instance();
    // A flag that already has a carrier can't be taken or returned by touch.
    if (!owner || !match || !TorvanePlayerManager::Instance() || carrier) return;
    if (player->Stats && player->Stats->IsDead()) return;
    const int32_t team = match->GetTeamId(*owner);
    if (team == TeamId) {
        // A team mate touching the flag at its base changes nothing; only a dropped one is brought
        // back and credited to him.
        if (IsAtBase) return;
        carrier = nullptr;
        ReturnToBase();
        match->OnReturnFlag(*owner);
        return;
    }
    AttachToPlayer(TorvanePlayerManager::GetNetViewID(*player));
}

void PvPFlag::Net_AttachToPlayer(int32_t viewId) {
    // An unknown id would otherwise take the flag off its base with nobody carrying it.
    if (!TorvanePlayerManager::GetPlayerByNetViewID(viewId)) {
        engine::LogWarning("AttachToPlayer with a view that is no player object's is dropped", this);
        return;
    }
    AttachToPlayer(viewId);
}

void PvPFlag::AttachToPlayer(int32_t viewId) {
    // Only the owner passes the call on. The receivers run this same method but don't own the
    // view, so the message isn't sent round again.
    if (engine::NetworkView* view = View(); view && view->IsMine() && engine::RoomService::Get().InRoom())
        view->RPC("AttachToPlayer", engine::RpcTarget::Others, viewId);
    if (!TorvanePlayerManager::Instance()) return;
    Player* taker = TorvanePlayerManager::GetPlayerByNetViewID(viewId);
    carrier = taker;
    if (taker && taker->fpsController) taker->fpsController->PvPFlag = gameObject();
    IsAtBase = false;
    if (PvPScorePanel* panel = ScorePanel()) panel->OnFlagCaptured(TeamId);
    const PvPGameMode* match = PvPGameMode::Instance();
    const engine::RoomPlayer* owner = taker ? OwnerOf(*taker) : nullptr;
    // Played locally rather than through SendSoundEvent, because each client that attaches the
    // flag gets here itself and would hear the sound twice. The team passed is the taker's, not
    // the flag's.
    if (owner && match) RPC_PlaySound(PvPFlagEvent::get_flag, match->GetTeamId(*owner));
}

void PvPFlag::DetachFromPlayer() {
    if (engine::NetworkView* view = View(); view && view->IsMine() && engine::RoomService::Get().InRoom())
        view->RPC("DetachFromPlayer", engine::RpcTarget::Others);
    // `IsAtBase` stays false and the flag stays in place, which is what lets Update count down to
    // its return.
    if (carrier && carrier->fpsController) carrier->fpsController->PvPFlag = nullptr;
    carrier = nullptr;
    if (PvPScorePanel* panel = ScorePanel()) panel->OnFlagDropped(TeamId);
}

void PvPFlag::SendSoundEvent(PvPFlagEvent event, int32_t teamId) {
    RPC_PlaySound(event, teamId);
    if (engine::NetworkView* view = View(); view && view->IsMine() && engine::RoomService::Get().InRoom())
        view->RPC("RPC_PlaySound", engine::RpcTarget::Others, event, teamId);
}

void PvPFlag::RPC_PlaySound(PvPFlagEvent event, int32_t teamId) {
    const PvPGameMode* match = PvPGameMode::Instance();
    const bool own = match && LocalTeam(*match) == teamId;
    using Sounds = z_SoundConst::Event;
    // Stays null for an event value outside the enum, and nothing is played then.
    const engine::Guid* sound = nullptr;
    switch (event) {
        case PvPFlagEvent::return_flag:
            sound = &Sounds::UI_PVP_BATTLE_ui_pvp_battle_return_flag;
            break;
        case PvPFlagEvent::get_flag:
            sound = own ? &Sounds::UI_PVP_BATTLE_ui_pvp_battle_get_flag_ally
                        : &Sounds::UI_PVP_BATTLE_ui_pvp_battle_get_flag_enemy;
            break;
        case PvPFlagEvent::deliver_flag:
            sound = own ? &Sounds::UI_PVP_BATTLE_ui_pvp_battle_deliver_flag_ally
                        : &Sounds::UI_PVP_BATTLE_ui_pvp_battle_deliver_flag_enemy;
            break;
    }
    if (!sound) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(*sound);
}

void PvPFlag::CallDestroy() {
    engine::NetworkView* view = View();
    // Without a room or a valid view id there is no shared object to remove, so the local one is
    // destroyed directly.
    if (!engine::RoomService::Get().InRoom() || !view || view->viewId() <= 0) {
        engine::Destroy(gameObject());
        return;
    }
    if (view->IsMine())
        RPC_DestroyOnOwner();
    else
        view->RPC("RPC_DestroyOnOwner", engine::RpcTarget::MasterClient);
}

void PvPFlag::RPC_DestroyOnOwner() {
    engine::NetworkView* view = View();
    // Ownership is tested again on arrival; a client that doesn't own the flag ignores the
    // request.
    if (view && view->IsMine()) engine::RoomService::Get().Destroy(gameObject());
}
