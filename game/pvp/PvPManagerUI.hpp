#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/pvp/lobby/PvPTeamSplit.hpp"
#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/pvp/party/PvPPartyRules.hpp"
#include "game/pvp/party/PvPPreviewPayload.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/savable/z_SavableVar.hpp"

class PreviewCustomizationPlayer;
class PvPFinishMatchPopup;
class PvPLeaderboardWindow;
class PvPPartyInviteButton;
class PvPPlayerProfile;
class PvPProfileUI;
class PvPPromoPopup;
class PvPReconnectPopup;

// The PvP lobby screen: the party's invitations and slots, the match start in a match room and
// the countdown to the arena that every client runs on the master's event.
class PvPManagerUI : public WindowPopup, public engine::RoomCallbacks {
public:
    // The object template the lobby makes the screen from when the scene has none.
    static constexpr const char* kTemplate = "PvPManagerUI";
    // Raised events of the party and the match room.
    static constexpr uint8_t LoadPvPGameEvent = 5;
    static constexpr uint8_t SendPreviewEvent = 6;
    static constexpr uint8_t PartySlotUpdateEvent = 7;
    static constexpr uint8_t ClearPreviewEvent = 8;
    static constexpr uint8_t SearchGameLeaderEvent = 10;
    static constexpr uint8_t KickPlayerEvent = 11;
    static constexpr size_t TEAM_MAX_SIZE = 3;
    // Seconds counted down after the match starts, one a second, before the arena loads.
    static constexpr int32_t kCountdownFrom = 5;

    engine::Ref<PvPPartyInviteButton> PartyInviteButtonLeft;
    engine::Ref<PvPPartyInviteButton> PartyInviteButtonRight;
    engine::Ref<engine::ui::Button> SearchButton;
    engine::Ref<engine::ui::Button> CancelSearchButton;
    engine::Ref<engine::ui::Text> StatusText;
    engine::Ref<PvPProfileUI> MyProfileUI;
    // The mode toggles in the order of the modes' values.
    std::vector<engine::Ref<engine::ui::Button>> ModeButtons;
    engine::Ref<PreviewCustomizationPlayer> LeaderPreviewSlot;
    engine::Ref<PreviewCustomizationPlayer> LeftPreviewSlot;
    engine::Ref<PreviewCustomizationPlayer> RightPreviewSlot;
    // The most categories and items per category a preview may announce.
    static constexpr size_t kMaxPreviewCategories = 32;
    static constexpr size_t kMaxPreviewItems = 255;

    ::PvPMode PvPMode = ::PvPMode::DM;
    PartySlot myPartySlot = PartySlot::None;
    std::string partyLeaderUserId;
    std::vector<std::string> partyUsers;
    std::vector<std::string> expectedUsers;
    float partyMemberWaitingTime = 60.0f;
    bool isSearchInProgress = false;
    bool isStartingGame = false;
    bool isloadGameInProgress = false;
    bool disconnectOnClose = true;

    // The screen of the scene, open or not; null when there is none.
    static PvPManagerUI* Instance();

    engine::Task<> Init();
    // A member entered a party room: the screen shows for the party.
    void InitJoinParty();
    // Destroys the screen without the disconnect that closing it brings.
    void SilentDestroy();
    // Makes the arena object, loads the arena and warps the local player to his spawn spot.
    static void LoadArena(int32_t arenaIndex);

    // The invitation: the clipboard's text is the invited user (an empty one frees the side), and
    // the party room's name goes to the clipboard for him.
    void Button_InviteLeft();
    void Button_InviteRight();
    // The local player's look for the slot, to every party member (event 6).
    void SendPreview(PartySlot slot);
    void ShowPreview(const PvPPreview& preview);
    PreviewCustomizationPlayer* PreviewOf(PartySlot slot) const;
    // The two invited members, published as this player's "ExpectedUsers".
    void UpdatePartyExpectedUsers();
    void UpdateButtons();
    void SetSearchInProgress(bool state);
    void Button_ChangePvPMode(::PvPMode mode);
    // "available_pvp_modes": the listed modes' toggles stay, the first is chosen; an unreadable or
    // null list changes nothing.
    void ApplyAvailableModes(const std::string& modes);
    // The party room's master sends that side's member away.
    void Button_LeftContextMenu_Kick();
    void Button_RightContextMenu_Kick();
    // In a party room: its players become the party.
    void UpdatePartyUsers();
    bool IsPartyPlayers(const std::string& a, const std::string& b) const;

    // The party room this client was last in; a new screen after a match rejoins it.
    static std::string& LastPartyRoom();
    static std::string& LastPartyRoomRegion();
    // The region of every PvP connection: "common_region_pvp" when "use_common_region_pvp" holds,
    // else the empty region (the lobby's own choice).
    static std::string PvPRegion();

    // Disconnects, connects to the PvP region and makes a new party room with this player leading.
    void InitParty();
    // The last-room record names a room with more than the margin of its match left.
    static bool HasRoomForReconnect();
    engine::Ref<PvPReconnectPopup> ReconnectPopup;
    // Every party member's "ReadyState"; the party room's master sends the party searching once
    // all are ready.
    void Button_SearchGame();
    void Button_CancelSearchGame();
    void Button_Close();
    // The chat window over the screen; closing it brings the screen back.
    void Button_TextChat();
    // The customization screen over the screen; coming back sends the new look to the party.
    void Button_Customization();
    // The platform's leaderboards.
    void Button_Rating();
    // A side's member menu: open or closed; its profile window with that side's look.
    void Button_LeftContextMenu();
    void Button_RightContextMenu();
    void Button_LeftContextMenu_Profile();
    void Button_RightContextMenu_Profile();
    void UpdateReadyState(bool cancel);
    std::vector<std::string> readyPlayers;
    std::string partyLeaderRoom;
    bool isSearchGameLeader = false;
    // Players in a match room before its master starts ("pvp_player_required").
    int32_t PlayerForPvpStart = 4;
    // How long the search has been shown running.
    float searchGameTimer = 0.0f;

    // What the chat and the customization screen hide while they are in front.
    engine::Ref<engine::SceneObject> MainCanvas;
    engine::Ref<engine::ui::Text> StatusTitleText;
    engine::Ref<engine::SceneObject> SearchingPanel;
    engine::Ref<engine::ui::Button> SearchingPanelCancelButton;
    engine::Ref<engine::SceneObject> BlockingPanel;
    // One marker per party member: the ready ones "accepted", the others "empty".
    engine::Ref<engine::Transform> ReadinessContainer;
    std::string ReadinessAcceptedTemplate;
    std::string ReadinessCancelledTemplate;  // not used
    std::string ReadinessEmptyTemplate;
    engine::Ref<engine::ui::Button> LeftContextMenuButton;
    engine::Ref<engine::ui::Button> RightContextMenuButton;
    engine::Ref<engine::SceneObject> LeftContextMenu;
    engine::Ref<engine::SceneObject> RightContextMenu;
    engine::Ref<PvPPlayerProfile> PlayerProfile;
    engine::Ref<PreviewCustomizationPlayer> PlayerProfilePreviewSlot;
    engine::Ref<engine::ui::Button> RatingButton;
    engine::Ref<PvPPromoPopup> PromoPopup;
    // Whether this player has seen the promo, which the screen's first visit shows.
    z_SavableVar<bool> promoShown{z_FileSystemType::PlayerNotSynced, false, "promoShown"};

    // The master's start in a match room, once per screen: the teams, event 5 and the match object.
    void StartGame();

    // After a match: rejoins the last party room, or makes a new party without one.
    void ReturnToParty();
    // Once back in a PvP room: the match goes into the profile and the finish popup shows it.
    void StartRewardStep(::PvPMode mode, PvPFinishMatchStatus status, const MatchPlayerInfo& record,
                         const std::string& mvpUserId);
    engine::Ref<PvPFinishMatchPopup> FinishMatchPopup;
    engine::Ref<PvPLeaderboardWindow> LeaderboardWindow;
    // The split of the current room's players.
    PvPTeams SplitRoomIntoTeams() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnEvent(const engine::EventData& event) override;
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const engine::RoomPlayer& player) override;
    void OnMasterClientSwitched(const engine::RoomPlayer& newMaster) override;
    void OnPlayerPropertiesUpdate(const engine::RoomPlayer& player,
                                  const engine::Properties& changed) override;
    void OnFriendListUpdate(const std::vector<engine::FriendInfo>& friends) override;

private:
    void Invite(PvPPartyInviteButton& button);
    // The screen's own step each frame: blocking panel, back key, readiness markers, search timer.
    void UpdateScreen();
    void UpdateSearchTimer();
    void RebuildReadinessMarkers();
    void SetStatus(const std::string& titleKey, const std::string& statusKey, const std::string& value);
    void SetMainCanvasShown(bool shown);
    void ShowPromoOnFirstVisit();
    void ToggleContextMenu(const engine::Ref<engine::SceneObject>& menu);
    void OpenProfile(const engine::Ref<PvPPartyInviteButton>& side);
    engine::Routine CustomizationBack();
    // Gives the control the gamepad focus one frame later.
    engine::Routine FocusLater(engine::Ref<engine::ui::Button> control);
    void Kick(const engine::Ref<PvPPartyInviteButton>& side);
    // The room's expected users become every player's "ExpectedUsers" when they differ.
    void UpdateExpectedUsers();
    void SetReadyState(bool ready);
    void RaiseToRoom(uint8_t code, const engine::ObjectArray& content);
    bool FromPartyMaster(const engine::EventData& event) const;
    void StopSequences();
    engine::Routine PartyCreation();
    engine::Routine LeaderStart();
    engine::Routine SearchSequence();
    engine::Routine RoomCreation();
    engine::Routine FollowLeader();
    engine::Routine LoadGameSequence();
    // Back in the record's region: the popup while the room is listed with time left, else a party.
    engine::Routine ReconnectCheck();
    engine::Routine RejoinParty();
    engine::Routine RewardStep(::PvPMode mode, PvPFinishMatchStatus status, MatchPlayerInfo record,
                               std::string mvpUserId);

    engine::RoutineHandle partyCreation_;
    engine::RoutineHandle search_;
    engine::RoutineHandle roomCreation_;
    engine::RoutineHandle follow_;
    engine::RoutineHandle loadGame_;
    engine::RoutineHandle reconnectCheck_;
    bool leaderLookupAnswered_ = false;
};
