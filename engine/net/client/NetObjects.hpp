#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/net/NetObjectPool.hpp"
#include "engine/net/client/ClientContext.hpp"
#include "engine/net/client/RoomState.hpp"
#include "engine/net/client/ViewTraffic.hpp"

namespace engine {

class SceneObject;

// Objects made over the network (made through the pool, their views numbered, late joiners
// replayed, destroyed with their owner) and the master's scene followed by the members.
class NetObjects {
public:
    NetObjects(ClientContext& context, ViewTraffic& views, RoomState& room);

    void SetPool(std::shared_ptr<NetObjectPool> pool);
    NetObjectPool& pool() { return *pool_; }
    bool automaticallySyncScene() const { return syncScene_; }
    void SetAutomaticallySyncScene(bool enabled) { syncScene_ = enabled; }

    SceneObject* Instantiate(const std::string& templateName, const Vector3& position,
                             const Quaternion& rotation, uint8_t group, const ObjectArray& data);
    bool Destroy(SceneObject& object);
    bool DestroyAll();

    void HandleInstantiated(const protocol::InstantiationRecord& record);
    void DestroyLocally(int32_t instantiationId);
    void DestroyAllLocally();
    // Forgets the scene last synced or being loaded, when the room goes.
    void ResetSceneSync();
    void SyncScene();

private:
    struct NetObject {
        Ref<SceneObject> object;
        int32_t creator = 0;
    };

    bool SetUp(SceneObject& object, const protocol::InstantiationRecord& record);
    int32_t AllocateViewId();

    ClientContext& context_;
    ViewTraffic& views_;
    RoomState& room_;
    std::shared_ptr<NetObjectPool> pool_;
    std::map<int32_t, NetObject> objects_;
    int32_t nextViewNumber_ = 1;
    bool syncScene_ = false;
    std::string lastSyncedScene_;
    std::string sceneBeingLoaded_;
};

}  // namespace engine
