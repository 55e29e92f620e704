#pragma once

#include <vector>

#include "engine/core/FrameMoment.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class App;
class MomentList;
class Component;
class SceneObject;

// The rules by which the engine runs component moments. Internal to the engine core.
class Lifecycle {
public:
    // While a scope is open, new objects wait; when the outermost closes, each waiting object
    // that is active runs creation and enable, object by object in creation order.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        App& app_;
        std::vector<Ref<SceneObject>> created_;
    };

    static void ObjectCreated(SceneObject& object);
    static void ComponentAttached(Component& component);
    static void ActiveChanged(SceneObject& object, bool wasActiveInHierarchy);
    static void EnabledChanged(Component& component);

    static void RequestDestroy(SceneObject& object);
    static void RequestDestroy(Component& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    // Starts queued components; the app calls it before each kind of step.
    static void RunStarts(App& app);

    // Calls the moment on every running component that takes it, in frame order.
    static void RunMoment(App& app, FrameMoment moment);
    static void CallPause(Component& c, bool paused);
    static void CallFocus(Component& c, bool focused);
    static void CallQuit(Component& c);
    static bool IsStarted(const Component& c);
    static bool IsRunning(const Component& c);

private:
    static void RunCreation(SceneObject& object);
    static void Awaken(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void RefreshHierarchy(SceneObject& object, bool parentActive);
    static void DetachFromParentOrScene(SceneObject& object);
    // A started component is listed for its moments while it is enabled.
    static void JoinMoments(Component& c);
    static void PauseMoments(Component& c);
    static void DropMoments(Component& c);
    static uint64_t FrameOrder(const Component& c);
    template <class Act>
    static void ForEachTakenMoment(Component& c, Act&& act);
};

}  // namespace engine
