/*
 * Owns the scenes and decides which one is active and which one receives new objects. Immediate
 * and queued loads both end in Build, which creates the scene, runs its builder inside a
 * construction scope and raises the events once that scope has closed. Queued operations wait in
 * pending_, where AdvanceOperations moves only the oldest, one step a call. active_ and
 * persistent_ are plain pointers into scenes_, so Unload and UnloadAll reassign them as scenes go.
 */
#include "engine/core/SceneManager.hpp"

#include <algorithm>

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {
namespace {

constexpr float kLoadedProgress = 0.9f;
// A queued load shows 0.45 after its first step and 0.9 after its second; the third step can build
// the scene.
constexpr float kProgressPerFrame = 0.45f;

// Gives a whole subtree its scene. The write comes in as a function because scene_ is private to
// SceneObject, which befriends SceneManager but not this free function.
void AssignScene(Transform& t, Scene& scene, void (*assign)(SceneObject&, Scene&)) {
    assign(t.gameObject(), scene);
    for (Transform* child : t.children()) AssignScene(*child, scene, assign);
}

}  // namespace

SceneManager::SceneManager() {
    active_ = &CreateScene("Untitled");
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

Scene& SceneManager::CreateScene(const std::string& name) {
    // Scenes are held by pointer, so references to them survive when the vector grows.
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    Scene& scene = *scenes_.back();
    scene.loaded_ = true;
    return scene;
}

Scene& SceneManager::persistentScene() {
    if (!persistent_) persistent_ = &CreateScene(kPersistentSceneName);
    return *persistent_;
}

Scene& SceneManager::sceneForNewObjects() const {
    return building_ ? *building_ : GetActiveScene();
}

Scene& SceneManager::GetActiveScene() const {
    return *active_;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded() || &scene == persistent_) {
        LogError("SetActiveScene failed: scene '" + scene.name() + "' is not a loaded scene");
        return false;
    }
    // Choosing the scene that is already active succeeds without raising the event.
    if (&scene == active_) return true;
    Scene* previous = active_;
    // Set before the event, so handlers that ask for the active scene get the new one.
    active_ = &scene;
    activeSceneChanged_.Raise(*previous, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes_)
        if (scene->name() == name && scene.get() != persistent_) return scene.get();
    return nullptr;
}

size_t SceneManager::sceneCount() const {
    return scenes_.size() - (persistent_ ? 1 : 0);
}

Scene& SceneManager::GetSceneAt(size_t index) const {
    for (const auto& scene : scenes_) {
        if (scene.get() == persistent_) continue;
        // The persistent scene uses up no index: with Untitled, the persistent scene and a third
        // one listed, index 1 gives the third.
        if (index-- == 0) return *scene;
    }
    throw std::out_of_range("GetSceneAt: no scene at that index");
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasBuilder(name)) {
        LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    return Build(name, mode);
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    // A Ref, since a single load destroys the old active scene and the event below must be able to
    // tell.
    const Ref<Scene> previous(active_);
    Scene* scene = nullptr;
    {
        Lifecycle::ConstructionScope scope;
        if (mode == LoadSceneMode::Single) {
            // Copied before the new scene is created, so that one is not unloaded, and because
            // Unload erases from scenes_ while this loop runs.
            std::vector<Scene*> old;
            for (const auto& s : scenes_)
                if (s.get() != persistent_) old.push_back(s.get());
            scene = &CreateScene(name);
            // Made active before the unloads; otherwise Unload would have to pick or create a
            // replacement for the old active scene.
            active_ = scene;
            for (Scene* s : old) Unload(*s);
        } else {
            scene = &CreateScene(name);
        }
        // A builder may itself load a scene, so the outer target is kept and put back for the
        // objects it makes afterwards.
        Scene* outer = building_;
        building_ = scene;
        try {
            builders_.at(name)(*scene);
        } catch (const std::exception& error) {
            // A builder that throws a standard exception leaves its scene loaded with what it had
            // made, and the events still follow.
            LogException(error);
        }
        building_ = outer;
    }
    // Creation and enable of the scene's objects ran as the scope closed.
    // The old active scene is gone after a single load; the event then names the new one twice.
    if (mode == LoadSceneMode::Single) activeSceneChanged_.Raise(previous ? *previous : *scene, *scene);
    sceneLoaded_.Raise(*scene, mode);
    return scene;
}

void SceneManager::DestroyRoots(Scene& scene) {
    // Works on a copy, so changes to roots_ during the destruction do not disturb the loop.
    // Meanwhile unloading_ makes rootCount skip the destroyed roots that are still listed.
    const std::vector<Transform*> roots = scene.roots_;
    scene.unloading_ = true;
    for (Transform* root : roots) Lifecycle::DestroyNow(root->gameObject());
    scene.unloading_ = false;
    std::erase_if(scene.roots_, [](const Transform* t) { return t->gameObject().IsDestroyed(); });
}

void SceneManager::Unload(Scene& scene) {
    DestroyRoots(scene);
    scene.loaded_ = false;
    // Handlers get a scene that is no longer loaded and has lost its roots but still exists; it is
    // erased further down.
    sceneUnloaded_.Raise(scene);
    if (&scene == persistent_) persistent_ = nullptr;
    if (&scene == active_) {
        active_ = nullptr;
        // The first other loaded scene in creation order takes over, never the persistent one.
        for (const auto& s : scenes_)
            if (s.get() != &scene && s.get() != persistent_ && s->isLoaded()) {
                active_ = s.get();
                break;
            }
    }
    // Searched for only now, as the handlers above may have changed scenes_ and with it the
    // positions.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it != scenes_.end()) {
        (*it)->MarkDestroyed();
        scenes_.erase(it);
    }
    if (!active_ && !scenes_.empty()) active_ = &CreateScene("Untitled");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasBuilder(name)) {
        LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({PendingOperation::Kind::Load, name, mode, nullptr, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        LogError("UnloadSceneAsync: scene '" + name + "' is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    // One ordinary scene has to remain, so the last is refused; the persistent scene is exempt
    // because sceneCount leaves it out.
    if (!scene.isLoaded() || (sceneCount() <= 1 && &scene != persistent_)) {
        LogError("UnloadSceneAsync: scene '" + scene.name() +
                 "' can't be unloaded (not loaded, or the last one)");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The scene is kept as a Ref because an earlier operation in the queue may unload it first.
    pending_.push_back({PendingOperation::Kind::Unload, scene.name(), LoadSceneMode::Additive,
                        Ref<Scene>(scene), operation});
    return operation;
}

void SceneManager::AdvanceOperations() {
    if (pending_.empty()) return;
    // The head stays in the queue during its step. Operations queued meanwhile go to the back,
    // which leaves references to a deque's elements valid.
    if (AdvanceHead(pending_.front())) pending_.pop_front();
}

// One step of the oldest operation; true when it finished. Later operations wait behind it,
// a held load among them.
bool SceneManager::AdvanceHead(PendingOperation& op) {
    AsyncOperation& operation = *op.operation;
    if (op.kind == PendingOperation::Kind::Unload) {
        // If the scene is already gone, the operation still finishes, so its holder does not wait
        // forever.
        if (op.scene) Unload(*op.scene);
        operation.Finish();
        return true;
    }
    if (operation.progress_ < kLoadedProgress) {
        ++op.framesWaited;
        operation.progress_ =
            std::min(kLoadedProgress, kProgressPerFrame * static_cast<float>(op.framesWaited));
        return false;
    }
    // A load held here keeps its place at the head and is asked again on the next call.
    if (!operation.allowSceneActivation()) return false;
    Build(op.sceneName, op.mode);
    operation.Finish();
    return true;
}

void SceneManager::MoveGameObjectToScene(SceneObject& object, Scene& scene) {
    Transform& t = object.transform();
    if (t.parent()) {
        LogError("MoveGameObjectToScene: only root objects can move between scenes", &object);
        return;
    }
    // Without this return, a move to the same scene would send the root to the end of the sibling
    // order.
    if (&object.scene() == &scene) return;
    std::erase(object.scene().roots_, &t);
    scene.roots_.push_back(&t);
    AssignScene(t, scene, [](SceneObject& o, Scene& s) { o.scene_ = &s; });
}

// Goes from the newest scene to the oldest and, unlike Unload, raises no sceneUnloaded event and
// creates no replacement scene.
void SceneManager::UnloadAll() {
    pending_.clear();
    while (!scenes_.empty()) {
        Scene& scene = *scenes_.back();
        DestroyRoots(scene);
        scene.loaded_ = false;
        scene.MarkDestroyed();
        scenes_.pop_back();
    }
    active_ = nullptr;
    persistent_ = nullptr;
}

}  // namespace engine
