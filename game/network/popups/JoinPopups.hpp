#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

// The offer to ask the host to let this player in, when the direct join failed. Sending is not
// built: the button only closes the popup.
class SendConnectionRequestPopup : public WindowPopup {
public:
    std::string playerId;  // the host's push user id, as far as known
    std::string roomName;
    std::string playerName;  // the local player's

    void Init(const std::string& inPlayerId, const std::string& inRoomName, const std::string& inPlayerName);
    void Button_SendRequest();
};

// A request on its way: a one-second countdown, then the rejected popup. Closing early does not
// stop the countdown.
class RequestHasBeenSentPopup : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> TimerTextField;
    float TimeLeft = 0.0f;
    std::string playerId;
    std::string roomName;

    void Init(const std::string& inPlayerId, const std::string& inRoomName);
    // "mm:ss" of whole seconds, each at least two digits.
    static std::string TimerText(float seconds);

protected:
    void OnClose() override;

private:
    static engine::Task<> Countdown(engine::Ref<RequestHasBeenSentPopup> popup);
};

// The host did not let this player in; try again joins the room once more.
class ConnectionRejectedPopup : public WindowPopup {
public:
    std::string playerId;
    std::string roomName;
    std::string myPlayerName;

    void Init(const std::string& inPlayerId, const std::string& inRoomName,
              const std::string& inMyPlayerName);
    void Button_TryAgain();
    void CancelButtonPressed() { CloseWindow(); }
};

// Someone asks to join this player's game; it closes by itself after a value of 1 runs down by the
// frame time once a second (30 s at 30 frames a second).
class ConnectionRequestPopup : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> DescriptionTextField;
    std::string senderPlayerId;
    std::string roomName;
    std::string senderPlayerName;

    void Init(const std::string& senderId, const std::string& inRoomName, const std::string& senderName);
    void Button_Close() { CloseWindow(); }
    void Button_Allow() { CloseWindow(); }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Routine CountdownCor();
    engine::RoutineHandle countdown_;
};

// An invitation into another player's game.
class InviteRequestPopup : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> DescriptionTextField;
    std::string roomName;
    std::string roomRegion;
    std::string senderPlayerName;

    void Init(const std::string& inRoomName, const std::string& inRoomRegion, const std::string& senderName);
    // Closes, then connects and joins the room; the lobby refuses while in a room.
    void Button_Allow();
    void Button_Close() { CloseWindow(); }
};
