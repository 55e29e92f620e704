#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

inline constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

// Scenes by name from registered builders; loads, unloads and the active scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterBuilder(const std::string& name, Builder builder);
    bool HasBuilder(const std::string& name) const { return builders_.count(name) > 0; }

    // Builds the scene now; a single load first unloads every scene but the persistent one.
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    Scene& GetActiveScene() const;
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(const std::string& name) const;
    size_t sceneCount() const;  // loaded scenes, without the persistent one
    Scene& GetSceneAt(size_t index) const;
    Scene& persistentScene();

    void MoveGameObjectToScene(SceneObject& object, Scene& scene);

    // The scene that receives newly made objects: the one being built, else the active one.
    Scene& sceneForNewObjects() const;

    Event<Scene&, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }
    Event<Scene&>& sceneUnloaded() { return sceneUnloaded_; }
    Event<Scene&, Scene&>& activeSceneChanged() { return activeSceneChanged_; }

    // Advances the queued asynchronous operations; the app calls it once a frame.
    void AdvanceOperations();
    // Unloads everything, the persistent scene too; used at quit and teardown.
    void UnloadAll();

private:
    struct PendingOperation {
        enum class Kind { Load, Unload } kind;
        std::string sceneName;
        LoadSceneMode mode;
        Ref<Scene> scene;
        std::shared_ptr<AsyncOperation> operation;
        int framesWaited = 0;
    };

    Scene& CreateScene(const std::string& name);
    Scene* Build(const std::string& name, LoadSceneMode mode);
    void Unload(Scene& scene);
    // Destroys the roots listed when it begins, in order, and then drops them from the list at once.
    static void DestroyRoots(Scene& scene);
    bool AdvanceHead(PendingOperation& op);

    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    Scene* persistent_ = nullptr;
    int nextHandle_ = 1;
    std::deque<PendingOperation> pending_;
    Event<Scene&, LoadSceneMode> sceneLoaded_;
    Event<Scene&> sceneUnloaded_;
    Event<Scene&, Scene&> activeSceneChanged_;
};

}  // namespace engine
