#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/ui/windows/RouteListWindows.hpp"

class BaseUIManager;
class Player;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Text;
}

// Asks every player of the room before a trip: the initiator waits for the others' acceptance,
// which each gives or refuses in the invitation, within 30 seconds: the interface manager's
// readiness popup.
class ReadinessCheckWindow : public ReadinessCheck {
public:
    // The interface manager's readiness popup; null when it has none of this kind.
    static ReadinessCheckWindow* Of(BaseUIManager* ui);

    static constexpr float kWaitSeconds = 30.0f;
    static constexpr float kCanceledCloseSeconds = 2.0f;

    engine::Ref<engine::Transform> WaitCheckMarksContainer;
    // The names of the three mark templates.
    std::string CheckMarkAccepted;
    std::string CheckMarkCanceled;
    std::string CheckMarkEmpty;
    engine::Ref<engine::SceneObject> WaitGroup;
    engine::Ref<engine::SceneObject> InviteGroup;
    engine::Ref<engine::ui::Text> WaitTimer;
    engine::Ref<engine::ui::Text> InviteDescription;
    // Set by the initiator's caller; runs there when everybody accepted.
    std::function<void()> OnSuccess;
    float TimeLeft = 0.0f;
    std::vector<engine::Ref<Player>> playersAccepted;
    engine::Ref<Player> LocalInitiator;

    // The waiting view; with `sendInvite` the local player starts the check and invites the others.
    void ShowWaitGroup(bool sendInvite);
    // Received from the other players' channels.
    void ShowInviteGroup(Player& initiator);
    void AcceptedBy(Player& player);
    void ShowCancel();

    void Button_Accept();
    void Button_Cancel();

    // The marks: accepted ones first, then a canceled or empty one, then empty ones.
    void UpdateWaitView(bool canceled);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Routine TimerCor();
    engine::Routine CloseLaterCor();
    void OpenIfClosed();
    void SendFromLocalPlayer(const char* method);

    engine::RoutineHandle timer_;
    engine::RoutineHandle delayedClose_;
    std::vector<engine::Ref<engine::SceneObject>> marks_;
};
