#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Event.hpp"
#include "engine/serial/Json.hpp"
#include "game/network/z_NetworkManagerRecords.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace engine::eventsocket {
class Client;
}

// The hub client: one event-socket connection to the hub server and the room joined on it.
class z_NetworkManager : public Kestrix::Utils::SimpleSingleton<z_NetworkManager> {
public:
    bool autoConnectOnStart = true;
    std::string urlRemote = "http://127.0.0.1:3001";
    std::string roomToJoin = "testRoom";
    float delayBeforeConnect = 1.0f;
    float delayBeforeReconnect = 3.0f;  // the first wait; the longest is five times as long

    z_NetworkManager();
    ~z_NetworkManager() override;

    // The hub address of this app (the command line's), taking the place of the scene's.
    static void SetUrlOverride(std::string url);

    const std::string& url() const { return urlRemote; }
    // A client whose socket is open and whose last room join was answered true.
    bool isConnected() const;
    bool isJoinedToRoom() const { return isJoinedToRoom_; }
    // The server's id of this connection's socket; none while disconnected.
    std::optional<std::string> networkId() const;
    // Raised after every answer to a room join, true or false.
    engine::Event<>& onConnected() { return onConnected_; }

    void Connect();
    void Disconnect();
    void JoinRoom(const std::string& room);
    void LeaveRoom(const std::string& room);

    // Sends the event with its argument (none: no argument) while connected; else nothing.
    void SendData(std::string_view event, const std::optional<engine::Json>& data);
    // As above; the answer, read as T, goes to `answer`. A malformed answer is dropped with a
    // warning, and without a connection the action never runs.
    template <class T>
    void SendData(std::string_view event, const std::optional<engine::Json>& data,
                  std::function<void(const T&)> answer) {
        SendWithAnswer(event, data,
                       [event = std::string(event), answer = std::move(answer)](const engine::Json& json) {
                           if (std::optional<T> value = z_NetworkRecords::Read<T>(json, event))
                               answer(*value);
                       });
    }
    // While connected, the server event's argument, read as T, goes to `action`; malformed ones
    // are dropped with a warning.
    template <class T>
    void SubscribeToEvent(const std::string& event, std::function<void(const T&)> action) {
        if (!isConnected()) return;
        Listen(event, [event, action = std::move(action)](const engine::Json& json) {
            if (std::optional<T> value = z_NetworkRecords::Read<T>(json, event)) action(*value);
        });
    }

    // None at once without a connection.
    void GetServerStat(std::function<void(const std::optional<z_ServerStatResponse>&)> action);
    void PrintPlayerCount();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SendWithAnswer(std::string_view event, const std::optional<engine::Json>& data,
                        std::function<void(const engine::Json&)> answer);
    void Listen(const std::string& event, std::function<void(const engine::Json&)> handler);
    void RegisterHandlers();
    void OnSocketConnect(const std::string& socketId);
    void OnSocketDisconnect();

    std::unique_ptr<engine::eventsocket::Client> client_;
    bool isJoinedToRoom_ = false;
    engine::Event<> onConnected_;
    std::optional<float> connectAt_;  // the automatic connection's time
};
