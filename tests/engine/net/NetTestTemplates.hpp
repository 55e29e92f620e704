#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"
#include "engine/net/NetObjectPool.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"

namespace net_testing {

struct Notes {
    std::vector<int32_t> values;
    std::vector<int32_t> senders;
    std::vector<int32_t> masterOnly;
    std::vector<engine::Bytes> parts;
};

// Receives the test's remote calls.
class Echo final : public engine::Behaviour, public engine::RpcReceiver {
public:
    Notes notes;
    const engine::RpcTableBase& rpcTable() const override;

    void Note(int32_t value, std::string text, const engine::MessageInfo& info);
    void MasterOnly(int32_t value);
    void Part(engine::Bytes part, int32_t number, int32_t count, int32_t length);
};

// Streams two integers once when told to; readers keep what they got.
class Counter final : public engine::Behaviour, public engine::StreamObserver {
public:
    int32_t toSend = 0;
    int sent = 0;
    std::vector<std::vector<int32_t>> received;
    std::vector<int32_t> senders;
    std::vector<int32_t> sendTimes;
    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
};

// Hands out the app's templates and counts what comes and goes.
class CountingPool final : public engine::NetObjectPool {
public:
    int made = 0;
    int handedBack = 0;
    bool inactiveWhenMade = true;
    bool inactiveWhenHandedBack = true;
    engine::SceneObject* Instantiate(const std::string& name, const engine::Vector3& position,
                                     const engine::Quaternion& rotation) override;
    void Destroy(engine::SceneObject& object) override;

private:
    engine::TemplatePool templates_;
};

// "NetCube": a network view with an Echo and a Counter.
void RegisterNetTemplates(engine::App& app);
// Empty scenes "Island" and "Raft".
void RegisterScenes(engine::App& app);
// A scene object with a view of that id, an Echo and a Counter.
void AddSceneView(engine::App& app, int32_t viewId);
Notes& NoteOf(engine::App& app, int32_t viewId);
Counter& CounterOf(engine::App& app, int32_t viewId);
std::shared_ptr<CountingPool> UseCountingPool(engine::App& app);

}  // namespace net_testing
