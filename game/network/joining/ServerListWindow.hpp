#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/net/Room.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/network/joining/RoomInfoPlayer.hpp"
#include "game/network/joining/RoomInfoUI.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/savable/z_SavableVar.hpp"

// The games this player joined as a guest during this run, with their live state from the lobby:
// pick one and connect, remove one, choose the region or enter a game id.
class ServerListWindow : public WindowPopup {
public:
    static constexpr const char* AutoRegion = "auto ({0})";
    static constexpr float kWaitStep = 0.5f;
    static constexpr float kConnectTimeout = 30.0f;

    // The region the player chose; empty for the automatic one.
    z_SavableVar<std::string> fixedRegion{z_FileSystemType::PlayerNotSynced, std::string(),
                                          declaredBy<ServerListWindow>, "fixedRegion"};
    std::vector<RoomInfoPlayer> playedRooms;
    std::vector<engine::Ref<RoomInfoUI>> allRoomUI;
    int32_t selectedRoom = 0;

    engine::Ref<engine::ui::Dropdown> regionDropdown;
    engine::Ref<engine::ui::RectTransform> roomContainer;
    std::string roomTemplate;
    std::string connectInProgressTemplate;
    std::string connectionErrorTemplate;
    engine::Ref<engine::ui::Text> connectInProgressText;  // the shown instance
    engine::Ref<engine::ui::Button> deleteButton;
    engine::Ref<engine::ui::Button> connectButton;
    engine::Ref<engine::ui::Button> enterNewIdButton;

    // A guest's room of the default lobby joins the list unless listed.
    void AddPlayedRoom(const engine::Room& room);
    void OnRoomListUpdate(const std::vector<engine::RoomInfo>& rooms);
    void OnRegionUpdate(const std::string& regionName);
    void SetRegion(int32_t regionIndex);
    void ClickAction(int32_t index);
    void SetSelection(int32_t index) { ClickAction(index); }
    void ConnectGameClick();
    void DeleteGameClick(int32_t index);
    void ConfirmDelete_Ok(int32_t index);
    void Button_EnterNewID();
    void Button_Friends();
    void Button_Close();
    void ResetWindow();

protected:
    // Fills the region choices once the layout has set the drop-down.
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Routine WaitAnimationCor();
    void ClearRows();
    void ShowText(const std::string& templateName);
    void SetAutoChoiceText(const std::string& region);

    engine::RoutineHandle waitAnimation_;
};
