/*
 * Creates and destroys objects that exist on every member's client, and keeps members in the
 * master's scene. A local Instantiate builds the object, numbers its views and sends a record;
 * HandleInstantiated builds the same object from such a record, and both finish in SetUp. objects_
 * maps the instantiation id, which is the id of the first view, to the object, and every removal
 * goes through DestroyLocally. SyncScene compares the active scene with a room property, which the
 * master writes and the others follow.
 */
#include "engine/net/client/NetObjects.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/NetworkView.hpp"

namespace engine {
namespace {

using namespace protocol;

// Room property that carries the name of the master's scene. Members find the scene by this key,
// so all of them must use the same one.
constexpr const char* kSceneProperty = "curScn";

// Looks at each component in the object and its children, because listeners are found by the
// interface they implement and not by a component type.
template <class Hear>
void TellListeners(SceneObject& object, Hear&& hear) {
    for (Component* component : object.GetComponentsInChildren<Component>(true))
        if (auto* listener = dynamic_cast<NetInstantiateListener*>(component)) hear(*listener);
}

}  // namespace

NetObjects::NetObjects(ClientContext& context, ViewTraffic& views, RoomState& room)
    : context_(context), views_(views), room_(room), pool_(std::make_shared<TemplatePool>()) {}

// A null pool restores the default TemplatePool, so pool_ is never null. Objects are given back to
// the pool set at the time of their destruction, not to the one that made them.
void NetObjects::SetPool(std::shared_ptr<NetObjectPool> pool) {
    pool_ = pool ? std::move(pool) : std::make_shared<TemplatePool>();
}

// Each actor owns a block of ids, so clients can number views without asking the server. If
// kViewIdsPerActor were 1000, actor 2 with number 7 would get 2007. Returns 0 when every number in
// the block is taken.
int32_t NetObjects::AllocateViewId() {
    for (int attempt = 1; attempt < kViewIdsPerActor; ++attempt) {
        const int32_t number = nextViewNumber_;
        // Cycles from 1 to kViewIdsPerActor - 1 and never gives 0. With a block of 1000, 998 is
        // followed by 999 and 999 by 1.
        nextViewNumber_ = nextViewNumber_ % (kViewIdsPerActor - 1) + 1;
        const int32_t id = context_.localActor * kViewIdsPerActor + number;
        // objects_ is checked too, because an object's first view id is also its key there, even
        // while that view is not registered.
        if (!views_.HasView(id) && !objects_.count(id)) return id;
    }
    return 0;
}

SceneObject* NetObjects::Instantiate(const std::string& templateName, const Vector3& position,
                                     const Quaternion& rotation, uint8_t group, const ObjectArray& data) {
    if (!context_.InRoom()) {
        LogError("Instantiate '" + templateName + "': not in a room");
        return nullptr;
    }
    // The object is built before anything is sent, because its views must be counted to know how
    // many ids the record needs.
    SceneObject* object = pool_->Instantiate(templateName, position, rotation);
    if (!object) return nullptr;
    InstantiationRecord record;
    record.creator = context_.localActor;
    record.templateName = templateName;
    record.position = position;
    record.rotation = rotation;
    record.group = group;
    record.data = EncodeValues(data, context_.customTypes);
    const auto views = object->GetComponentsInChildren<NetworkView>(true);
    for (size_t i = 0; i < views.size(); ++i) record.viewIds.push_back(AllocateViewId());
    // A 0 stands for a failed allocation. One such id, or a template without views, gives the
    // whole object back to the pool before other members hear of it.
    if (views.empty() || std::count(record.viewIds.begin(), record.viewIds.end(), 0) > 0) {
        LogError("Instantiate '" + templateName +
                 "': the template needs network views, and ids must be free");
        pool_->Destroy(*object);
        return nullptr;
    }
    // The first view's id doubles as the id of the whole object, so no second numbering is needed.
    record.instantiationId = record.viewIds.front();
    if (!context_.Send(protocol::Instantiate{record})) {
        pool_->Destroy(*object);
        return nullptr;
    }
    SetUp(*object, record);
    return object;
}

void NetObjects::HandleInstantiated(const InstantiationRecord& record) {
    // A record for an object already known is ignored, so a repeated message makes no second copy.
    if (objects_.count(record.instantiationId)) return;
    SceneObject* object = pool_->Instantiate(record.templateName, record.position, record.rotation);
    if (!object) {
        LogError("Could not make the network object '" + record.templateName + "'");
        return;
    }
    // On a mismatch or unreadable data SetUp has stored nothing, so the object only has to go back
    // to the pool.
    if (!SetUp(*object, record)) pool_->Destroy(*object);
}

bool NetObjects::SetUp(SceneObject& object, const InstantiationRecord& record) {
    const auto views = object.GetComponentsInChildren<NetworkView>(true);
    // Ids are matched to views by position, so a template with a different number of views here
    // cannot be numbered.
    if (views.size() != record.viewIds.size()) {
        LogError("The network object '" + record.templateName + "' has " + std::to_string(views.size()) +
                 " views where " + std::to_string(record.viewIds.size()) + " were sent");
        return false;
    }
    ObjectArray data;
    try {
        data = DecodeValues(record.data, context_.customTypes);
    } catch (const WireError& error) {
        LogWarning(std::string("Instantiation data of '") + record.templateName +
                   "' unreadable: " + error.what());
        return false;
    }
    for (size_t i = 0; i < views.size(); ++i) {
        NetworkView& view = *views[i];
        view.viewId_ = record.viewIds[i];
        view.ownerActor_ = record.creator;
        view.instantiationId_ = record.instantiationId;
        view.group_ = record.group;
        view.instantiationData_ = data;
    }
    objects_[record.instantiationId] = NetObject{Ref<SceneObject>(object), record.creator};
    // Activated only after the views have their ids and owner and the object is in objects_, so
    // code that runs on activation or in OnNetInstantiate finds them in place.
    object.SetActive(true);
    TellListeners(object, [](NetInstantiateListener& listener) { listener.OnNetInstantiate(); });
    return true;
}

// Finds the object through its own view. All views of a network object carry the same
// instantiation id, so passing a child that has a view destroys the whole object.
bool NetObjects::Destroy(SceneObject& object) {
    const NetworkView* view = object.GetComponent<NetworkView>();
    if (!view || view->instantiationId() <= 0 || !objects_.count(view->instantiationId())) {
        LogError("Destroy: '" + object.name() + "' was not made over the network", &object);
        return false;
    }
    if (view->ownerActorNumber() != context_.localActor && !context_.IsMasterClient()) {
        LogError("Destroy: only the owner or the master client may destroy '" + object.name() + "'", &object);
        return false;
    }
    // Copied out first, because the view may be gone once DestroyLocally has run.
    const int32_t id = view->instantiationId();
    if (context_.InRoom()) context_.Send(protocol::Destroy{id});
    DestroyLocally(id);
    return true;
}

bool NetObjects::DestroyAll() {
    if (!context_.IsMasterClient()) {
        LogError("DestroyAll: only the master client may destroy every network object");
        return false;
    }
    context_.Send(protocol::DestroyAll{});
    DestroyAllLocally();
    return true;
}

// Takes the object away on this client only and sends nothing. An unknown id does nothing.
void NetObjects::DestroyLocally(int32_t instantiationId) {
    const auto it = objects_.find(instantiationId);
    if (it == objects_.end()) return;
    const Ref<SceneObject> object = it->second.object;
    // Erased before any listener runs, so a listener that destroys the same object again finds no
    // entry. The Ref copied above keeps the object reachable after the iterator is gone.
    objects_.erase(it);
    // The object may already have been destroyed by other means; then dropping the entry is all
    // that is left to do.
    if (!object) return;
    object->SetActive(false);
    for (NetworkView* view : object->GetComponentsInChildren<NetworkView>(true)) views_.UnregisterView(*view);
    TellListeners(*object, [](NetInstantiateListener& listener) { listener.OnNetDestroy(); });
    pool_->Destroy(*object);
}

// Starts again from the first entry each time, because DestroyLocally erases from the map and its
// listeners may change it too.
void NetObjects::DestroyAllLocally() {
    while (!objects_.empty()) DestroyLocally(objects_.begin()->first);
}

void NetObjects::ResetSceneSync() {
    lastSyncedScene_.clear();
    sceneBeingLoaded_.clear();
}

void NetObjects::SyncScene() {
    if (!syncScene_ || !context_.InRoom()) return;
    SceneManager& scenes = App::Current().scenes();
    const std::string active = scenes.GetActiveScene().name();
    const Properties& properties = context_.room->customProperties();
    const auto it = properties.find(kSceneProperty);
    const std::string* roomScene = it == properties.end() ? nullptr : it->second.As<std::string>();
    if (context_.IsMasterClient()) {
        // Sent once per scene. The room property changes only when the server's update comes back,
        // so lastSyncedScene_ stops repeated sends in the meantime. After a change from "Lobby" to
        // "Arena", the first call sends "Arena" and later ones do nothing.
        if (active != lastSyncedScene_ && (!roomScene || *roomScene != active)) {
            lastSyncedScene_ = active;
            room_.SetRoomProperties({{kSceneProperty, active}});
        }
        return;
    }
    // Nothing to follow, or already there. Forgetting the name lets the same scene be loaded again
    // later.
    if (!roomScene || roomScene->empty() || *roomScene == active) {
        sceneBeingLoaded_.clear();
        return;
    }
    // Loading takes a while, during which the active scene still differs; this keeps further calls
    // from starting the same load again.
    if (sceneBeingLoaded_ == *roomScene) return;
    if (!scenes.HasBuilder(*roomScene)) {
        LogError("Scene sync: no scene named '" + *roomScene + "'");
        // Remembered as if it were loading, so the error is logged once and not on every call.
        sceneBeingLoaded_ = *roomScene;
        return;
    }
    sceneBeingLoaded_ = *roomScene;
    scenes.LoadSceneAsync(*roomScene, LoadSceneMode::Single);
}

}  // namespace engine
