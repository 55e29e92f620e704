/*
 * Declares a server list row and the states it can show. The row is driven from outside: its owner
 * calls Init with data and a click action, then SetSelected as the choice moves.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/network/joining/RoomInfoPlayer.hpp"

// GetStatusRoom returns one of the last three values; None is not among its results.
enum class RoomStatusInfo : int32_t { None = 0, MaxPlayers = 1, Offline = 2, Online = 3 };

// One row of the server list: the game id, its mode, its players and whether it can be joined.
class RoomInfoUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> statusImage;
    engine::Color onlineColor{0.2f, 0.8f, 0.3f, 1.0f};
    engine::Color offlineColor{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Ref<engine::ui::Text> idText;
    engine::Ref<engine::ui::Text> infoText;
    engine::Ref<engine::ui::Text> playerCountText;
    engine::Ref<engine::SceneObject> selectionFrame;
    engine::Ref<engine::ui::Button> clickButton;
    // Position of the room in the window's playedRooms; the window lowers it when an earlier row
    // is deleted.
    int32_t index = 0;
    // A copy, so a change in playedRooms shows here only after another Init.
    RoomInfoPlayer RoomInfo;

    void Init(int32_t inIndex, const RoomInfoPlayer& roomInfo, std::function<void(int32_t)> clickAction);
    void UpdateView();
    RoomStatusInfo GetStatusRoom() const;
    void SetSelected(bool selected);

private:
    std::function<void(int32_t)> clickAction_;
};
