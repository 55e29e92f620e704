#pragma once

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/social/ConsoleServices.hpp"

class LobbyController;

// Console glue beside the lobby controller: publishes the room this player hosts as its console
// multiplayer activity and follows console invites. Only console builds place it.
class LobbyControllerConsole final : public engine::Behaviour {
public:
    using Activity = Kestrix::Utils::Console::UserActivityAndInviteMechanism;
    // Answers the activity service, or null when there is none.
    using ActivitySource = std::function<Activity*()>;

    // The activity logic of the console manager on the game services' object.
    static Activity* ConsoleActivity();

    // Read when the component starts.
    ActivitySource activitySource = ConsoleActivity;

    // Waits for the game services' sign-in, then listens to the activity service.
    engine::Task<> Initialize(LobbyController& lobbyController);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The service subscribed to, while its source still answers it.
    Activity* LiveActivity() const;
    void OnRequestPrivilegesComplete();
    void OnInviteReceived();
    void OnJoinedRoom();
    void OnLeftRoom();
    engine::Task<> PublishRoom();

    engine::Ref<LobbyController> lobbyController_;
    Activity* activity_ = nullptr;
};
