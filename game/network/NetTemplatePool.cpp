/*
 * Serves the room service's requests for network objects from lists of returned copies, one list
 * per registered template name. A request takes the longest-waiting usable copy and makes a new
 * one when none is left. A returned object is filed under its own name, which ties Instantiate and
 * Destroy together. A template must be registered before it is requested, through the component's
 * list in Awake or through Register while this pool is the service's current one.
 */
#include "game/network/NetTemplatePool.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomService.hpp"
#include "game/player/Player.hpp"
#include "game/world/LostDovo.hpp"

NetTemplatePool* NetTemplatePool::Current() {
    // Null when the service currently uses a pool of another type; Register then does nothing.
    return dynamic_cast<NetTemplatePool*>(&engine::RoomService::Get().pool());
}

void NetTemplatePool::Register(const std::string& templateName) {
    if (NetTemplatePool* pool = Current()) pool->AddTemplate(templateName);
}

void NetTemplatePool::Awake() {
    // The service shares the pool without owning it; the pool takes itself back when it goes.
    engine::RoomService::Get().SetPool(std::shared_ptr<engine::NetObjectPool>(std::shared_ptr<void>(), this));
    for (const std::string& name : templates) AddTemplate(name);
}

void NetTemplatePool::OnDestroy() {
    // A pool installed after this one must stay in place, so the service's pool is reset only
    // while it is still this one.
    if (Current() == this) engine::RoomService::Get().SetPool(nullptr);
}

void NetTemplatePool::AddTemplate(const std::string& templateName) {
    if (templateName.empty()) return;
    // Registering a name again keeps its list and the copies waiting in it.
    cached_.try_emplace(templateName);
}

size_t NetTemplatePool::CachedCount(const std::string& templateName) const {
    const auto it = cached_.find(templateName);
    return it == cached_.end() ? 0 : it->second.size();
}

// Destroys only the copies waiting in the list; those in use are not touched.
void NetTemplatePool::Unregister(const std::string& templateName) {
    const auto it = cached_.find(templateName);
    if (it == cached_.end()) return;
    for (const engine::Ref<engine::SceneObject>& copy : it->second)
        if (copy) engine::Destroy(*copy);
    cached_.erase(it);
}

engine::SceneObject* NetTemplatePool::Instantiate(const std::string& templateName,
                                                  const engine::Vector3& position,
                                                  const engine::Quaternion& rotation) {
    const auto it = cached_.find(templateName);
    if (it == cached_.end()) {
        engine::LogError("The network template '" + templateName + "' is not registered with the pool", this);
        return nullptr;
    }
    if (!engine::App::Current().templates().Has(templateName)) {
        engine::LogError("The network template '" + templateName + "' no longer exists", this);
        // This erases the entry the iterator points to, so the iterator must not be used
        // afterwards.
        Unregister(templateName);
        return nullptr;
    }
    std::vector<engine::Ref<engine::SceneObject>>& cached = it->second;
    while (!cached.empty()) {
        const engine::Ref<engine::SceneObject> copy = cached.front();
        cached.erase(cached.begin());
        // A waiting copy can be destroyed from elsewhere. It has already left the list at this
        // point, so skipping it still brings the loop closer to its end.
        if (!copy || copy->pendingDestroy()) continue;
        copy->SetActive(false);
        copy->transform().SetParent(nullptr, true);
        copy->transform().SetPositionAndRotation(position, rotation);
        return copy.get();
    }
    engine::SceneObject* made = fresh_.Instantiate(templateName, position, rotation);
    // Destroy looks up the list by this name, so a copy renamed later no longer finds its way back
    // to it.
    if (made) made->SetName(templateName);
    return made;
}

void NetTemplatePool::Destroy(engine::SceneObject& object) {
    // Objects with either component are destroyed for good and never reused, even if their
    // template is registered.
    if (object.GetComponent<Player>() || object.GetComponent<LostDovo>()) {
        engine::Destroy(object);
        return;
    }
    const auto it = cached_.find(object.name());
    if (it == cached_.end()) {
        object.SetActive(true);
        return;
    }
    std::vector<engine::Ref<engine::SceneObject>>& cached = it->second;
    // An object returned twice must be listed once, or two later requests would receive the same
    // object.
    const bool kept =
        std::any_of(cached.begin(), cached.end(),
                    [&](const engine::Ref<engine::SceneObject>& copy) { return copy.get() == &object; });
    if (!kept) cached.emplace_back(object);
}
