/*
 * Supplies the networked objects that tests place in a game and keeps what reaches them.
 * RegisterNetTemplates gives an app a template to instantiate, while AddSceneView builds an object
 * of the same components under a fixed view id. Remote calls reach Echo by name through its table,
 * and streamed values reach Counter; both append to their own vectors. Tests fetch those by view
 * id through NoteOf and CounterOf, which make the given app current first, since the room service
 * is looked up through it.
 */
#include "tests/engine/net/NetTestTemplates.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"

namespace net_testing {

const engine::RpcTableBase& Echo::rpcTable() const {
    using engine::RpcSender;
    // Built on first use and shared by all Echo objects; being static, it stays valid behind the
    // returned reference. The names are what callers send, and the sender kind beside each says
    // who may call it.
    static const engine::RpcTable<Echo> table =
        engine::RpcTable<Echo>()
            .Add("RPC_Note", RpcSender::AnyMember, &Echo::Note)
            .Add("RPC_MasterOnly", RpcSender::Master, &Echo::MasterOnly)
            .Add("RPC_Part", RpcSender::AnyMember, &Echo::Part);
    return table;
}

void Echo::Note(int32_t value, std::string, const engine::MessageInfo& info) {
    // Both vectors grow together: values[i] came from the actor senders[i].
    notes.values.push_back(value);
    notes.senders.push_back(info.sender.actorNumber);
}

void Echo::MasterOnly(int32_t value) {
    notes.masterOnly.push_back(value);
}

void Echo::Part(engine::Bytes part, int32_t, int32_t, int32_t) {
    notes.parts.push_back(std::move(part));
}

void Counter::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) {
    if (stream.isWriting()) {
        // Zero means nothing to send and leaves the stream empty. With `toSend` at 7 the stream
        // gets 7 and 8 and the field returns to 0, so the pair goes out once.
        if (toSend == 0) return;
        stream.SendNext(toSend);
        stream.SendNext(toSend + 1);
        toSend = 0;
        ++sent;
        return;
    }
    std::vector<int32_t> values;
    while (stream.NextIs<int32_t>()) values.push_back(*stream.ReceiveNext<int32_t>());
    // One entry per read in each of the three vectors, even when no integers were found, so equal
    // indexes describe the same read.
    received.push_back(values);
    senders.push_back(info.sender.actorNumber);
    sendTimes.push_back(info.serverTimestamp);
}

engine::SceneObject* CountingPool::Instantiate(const std::string& name, const engine::Vector3& position,
                                               const engine::Quaternion& rotation) {
    engine::SceneObject* object = templates_.Instantiate(name, position, rotation);
    if (object) {
        ++made;
        // Once false the flag stays false, so one active object among many is still noticed. A
        // failed instantiation is not counted.
        inactiveWhenMade = inactiveWhenMade && !object->activeSelf();
    }
    return object;
}

void CountingPool::Destroy(engine::SceneObject& object) {
    ++handedBack;
    // Read before the object is given to the template pool, after which it may no longer exist.
    inactiveWhenHandedBack = inactiveWhenHandedBack && !object.activeSelf();
    templates_.Destroy(object);
}

void RegisterNetTemplates(engine::App& app) {
    app.templates().Register("NetCube", [](engine::SceneObject& root) {
        root.AddComponent<engine::NetworkView>();
        root.AddComponent<Echo>();
        root.AddComponent<Counter>();
    });
}

void RegisterScenes(engine::App& app) {
    for (const char* name : {"Island", "Raft"}) app.scenes().RegisterBuilder(name, [](engine::Scene&) {});
}

void AddSceneView(engine::App& app, int32_t viewId) {
    app.MakeCurrent();
    engine::SceneObject& object = engine::SceneObject::Create("view " + std::to_string(viewId));
    // Kept inactive while it is put together, so it becomes active only with its view id set and
    // all its components present.
    object.SetActive(false);
    object.AddComponent<engine::NetworkView>().SetViewId(viewId);
    object.AddComponent<Echo>();
    object.AddComponent<Counter>();
    object.SetActive(true);
}

Notes& NoteOf(engine::App& app, int32_t viewId) {
    app.MakeCurrent();
    // The view must exist in this app and carry an Echo. The reference lasts as long as that
    // object.
    return engine::RoomService::Get().FindView(viewId)->GetComponent<Echo>()->notes;
}

Counter& CounterOf(engine::App& app, int32_t viewId) {
    app.MakeCurrent();
    return *engine::RoomService::Get().FindView(viewId)->GetComponent<Counter>();
}

std::shared_ptr<CountingPool> UseCountingPool(engine::App& app) {
    app.MakeCurrent();
    auto pool = std::make_shared<CountingPool>();
    // The service and the caller share the pool, so a test can read its counts while the service
    // uses it.
    engine::RoomService::Get().SetPool(pool);
    return pool;
}

}  // namespace net_testing
