#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

class PvPManagerUI;

// The offer to rejoin the running match this client lost: it counts the seconds down while the
// room is listed; the count's end, the room's going, a failed join and closing it create a party.
class PvPReconnectPopup : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<PvPManagerUI> manager;
    std::string roomName;

    void Init(float seconds, const std::string& room);
    void Button_Reconnect();
    int32_t secondsLeft() const { return seconds_; }

protected:
    void OnClose() override;

private:
    engine::Routine Countdown();
    void CreateParty();

    int32_t seconds_ = 0;
    bool joining_ = false;
    engine::RoutineHandle countdown_;
};
