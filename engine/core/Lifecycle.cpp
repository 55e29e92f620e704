/*
 * Takes components through awake, enable, start, frame moments, disable and destroy, with flags on
 * the component and its object recording how far each has got. New objects wait in construction
 * scopes, then RunCreation awakens and enables their components. Enabling queues a component that
 * has not started yet; RunStarts later lists it for its frame moments, which RunMoment walks.
 * Destruction is either queued on the app or carried out at once by DestroyNow. The awake, enable,
 * start and disable flags change before the matching user code runs, because that code may
 * re-enter these functions.
 */
#include "engine/core/Lifecycle.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MomentList.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

namespace {

// Calls a moment, logging whatever it throws.
template <class Fn>
void Guarded(Component& component, Fn&& fn) {
    // A throw ends here, so one failing component does not keep the others from their moments.
    try {
        fn();
    } catch (const std::exception& error) {
        LogException(error, &component);
    } catch (...) {
        LogException(std::current_exception(), &component);
    }
}

}  // namespace

Lifecycle::ConstructionScope::ConstructionScope() : app_(App::Current()) {
    app_.constructionScopes_.push_back(&created_);
}

Lifecycle::ConstructionScope::~ConstructionScope() {
    DRIFTWOOD_ASSERT(app_.constructionScopes_.back() == &created_,
                     "construction scopes close innermost first");
    app_.constructionScopes_.pop_back();
    // An inner scope appends its objects to the enclosing one and awakens nothing: an outer list
    // of A and an inner one of B, C become A, B, C, still in creation order.
    if (!app_.constructionScopes_.empty()) {
        auto& outer = *app_.constructionScopes_.back();
        outer.insert(outer.end(), created_.begin(), created_.end());
        return;
    }
    // The scope is already popped, so objects that user code creates during this loop are not
    // added to created_ while it is being walked.
    for (const Ref<SceneObject>& ref : created_) {
        SceneObject* object = ref.get();
        if (!object || !object->awaitingCreation_) continue;
        // Cleared for an inactive object too, so that a later activation in RefreshHierarchy can
        // run its creation.
        object->awaitingCreation_ = false;
        if (object->activeInHierarchy_ && !object->pendingDestroy_) RunCreation(*object);
    }
}

void Lifecycle::ObjectCreated(SceneObject& object) {
    App& app = App::Current();
    if (app.constructionScopes_.empty()) {
        // With no scope open there is nothing to wait for; components are awoken one by one as
        // ComponentAttached gets them.
        object.awaitingCreation_ = false;
        return;
    }
    object.awaitingCreation_ = true;
    app.constructionScopes_.back()->push_back(Ref<SceneObject>(object));
}

void Lifecycle::ComponentAttached(Component& component) {
    SceneObject& object = component.gameObject();
    // Components of a waiting or inactive object are left to RunCreation, which comes when the
    // scope closes or the object turns active.
    if (object.awaitingCreation_ || !object.activeInHierarchy_) return;
    Awaken(component);
    // Creation may have enabled it already.
    if (component.enabled_ && !component.enabledNotified_ && !component.IsDestroyed() &&
        object.activeInHierarchy_)
        Enable(component);
}

void Lifecycle::RunCreation(SceneObject& object) {
    // Components may be added by another component's moments; take them as they come.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        // Checked again on each pass, because the previous component's Awake or OnEnable may have
        // deactivated or destroyed the object.
        if (!object.activeInHierarchy_ || object.IsDestroyed()) return;
        Component& c = *object.components_[i];
        if (c.IsDestroyed()) continue;
        Awaken(c);
        if (c.enabled_ && !c.enabledNotified_ && !c.IsDestroyed() && object.activeInHierarchy_) Enable(c);
    }
}

void Lifecycle::Awaken(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so Awake runs at most once even if it throws or leads back here.
    c.awoken_ = true;
    Guarded(c, [&] { c.Awake(); });
}

uint64_t Lifecycle::FrameOrder(const Component& c) {
    constexpr int kAttachBits = MomentList::kOrderBits - 32;
    // A larger attach order would spill into the creation order's bits and break the sorting.
    DRIFTWOOD_ASSERT(c.attachOrder_ < (uint32_t{1} << kAttachBits), "places on an object fit their bits");
    // Creation order fills the high bits and attach order the low ones. Attach order 2 on object 3
    // therefore sorts before attach order 0 on object 4, and frame order goes object by object.
    return (static_cast<uint64_t>(c.owner_->creationOrder_) << kAttachBits) | c.attachOrder_;
}

template <class Act>
void Lifecycle::ForEachTakenMoment(Component& c, Act&& act) {
    // With all three moment bits set the component takes no frame moment, so neither the key nor
    // the lists are needed.
    if (c.unusedMoments_ == kAllFrameMoments) return;
    App& app = App::Current();
    const uint64_t order = FrameOrder(c);
    for (size_t m = 0; m < kFrameMomentCount; ++m)
        if (c.Takes(static_cast<FrameMoment>(m))) act(app.moments_->lists[m], order);
}

void Lifecycle::JoinMoments(Component& c) {
    ForEachTakenMoment(c, [&c](MomentList& list, uint64_t order) { list.Run(c, order); });
}

void Lifecycle::PauseMoments(Component& c) {
    ForEachTakenMoment(c, [](MomentList& list, uint64_t order) { list.Pause(order); });
}

void Lifecycle::DropMoments(Component& c) {
    ForEachTakenMoment(c, [](MomentList& list, uint64_t order) { list.Drop(order); });
}

void Lifecycle::Enable(Component& c) {
    DRIFTWOOD_ASSERT(!c.enabledNotified_, "a component is enabled once until it is disabled");
    DRIFTWOOD_ASSERT(c.awoken_ && !c.IsDestroyed(), "only awoken, live components are enabled");
    DRIFTWOOD_ASSERT(c.gameObject().activeInHierarchy_ && !c.gameObject().awaitingCreation_,
                     "only components of created, active objects are enabled");
    // Set before OnEnable, so a component that disables itself there is seen by EnabledChanged as
    // enabled and goes through Disable.
    c.enabledNotified_ = true;
    // A component that has started before rejoins its lists at once; a new one gets no frame
    // moment until RunStarts reaches it.
    if (c.started_) {
        JoinMoments(c);
    } else {
        App::Current().startQueue_.push_back(Ref<Component>(c));
    }
    Guarded(c, [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
    DRIFTWOOD_ASSERT(c.enabledNotified_, "only enabled components are disabled");
    c.enabledNotified_ = false;
    // Paused, not dropped: Enable brings it back under the same order key. A component that has
    // not started is on no list, and RunStarts skips its queue entry while it stays disabled.
    if (c.started_) PauseMoments(c);
    Guarded(c, [&] { c.OnDisable(); });
}

void Lifecycle::EnabledChanged(Component& c) {
    SceneObject& object = c.gameObject();
    // Before creation or while inactive, the enabled flag is only stored; RunCreation reads it
    // later. During Awake awoken_ is already set, so a component toggled there is handled here at
    // once, which is why the code after Awaken checks enabledNotified_.
    if (object.awaitingCreation_ || !object.activeInHierarchy_ || !c.awoken_ || c.IsDestroyed()) return;
    if (c.enabled_ && !c.enabledNotified_) {
        Enable(c);
    } else if (!c.enabled_ && c.enabledNotified_) {
        Disable(c);
    }
}

void Lifecycle::ActiveChanged(SceneObject& object, bool wasActiveInHierarchy) {
    const Transform* parent = object.transform_->parent();
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    // Switching on an object under an inactive parent changes nothing yet: false and true still
    // give false, as before.
    if (wasActiveInHierarchy == (parentActive && object.activeSelf_)) return;
    RefreshHierarchy(object, parentActive);
}

// Brings the object and its descendants in line with their parents' state, running enable or
// disable moments (and first creation) where the state changes.
void Lifecycle::RefreshHierarchy(SceneObject& object, bool parentActive) {
    const bool nowActive = parentActive && object.activeSelf_;
    const bool changed = nowActive != object.activeInHierarchy_;
    // Stored before any moment runs, since Enable asserts it and the loops in RunCreation test it.
    object.activeInHierarchy_ = nowActive;
    if (changed && !object.awaitingCreation_) {
        if (nowActive) {
            // Serves first and later activations alike: for a component already awoken, Awaken
            // returns at once and only the enabling is repeated.
            RunCreation(object);
        } else {
            for (size_t i = 0; i < object.components_.size(); ++i) {
                Component& c = *object.components_[i];
                if (c.IsDestroyed()) continue;
                // Deactivating the object stops the routines of disabled components too; Disable
                // by itself does not stop them.
                c.StopHostedRoutines();
                if (c.enabledNotified_) Disable(c);
            }
        }
    }
    // An unchanged object passes the same state down as before, so its subtree needs no visit.
    if (!changed) return;
    // Copy: moments above or below may reparent children.
    const std::vector<Transform*> children = object.transform_->children();
    for (Transform* child : children) {
        SceneObject& childObject = child->gameObject();
        if (childObject.IsDestroyed() || child->parent() != object.transform_) continue;
        // Reads the object's state afresh, because a moment run for an earlier child may have
        // switched it again.
        RefreshHierarchy(childObject, object.activeInHierarchy_);
    }
}

void Lifecycle::RequestDestroy(SceneObject& object) {
    if (object.IsDestroyed() || object.pendingDestroy_) return;
    // Keeps a second request from queuing the object twice, and keeps a waiting object from being
    // created when its scope closes.
    object.pendingDestroy_ = true;
    App::Current().pendingDestroys_.push_back({Ref<SceneObject>(object), nullptr});
}

void Lifecycle::RequestDestroy(Component& component) {
    if (component.IsDestroyed() || component.pendingDestroy_) return;
    if (dynamic_cast<Transform*>(&component)) {
        LogError("Destroying the transform component is not permitted; destroy the object instead",
                 &component.gameObject());
        return;
    }
    component.pendingDestroy_ = true;
    App::Current().pendingDestroys_.push_back({nullptr, Ref<Component>(component)});
}

void Lifecycle::DestroyNow(Component& c) {
    if (c.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&c)) return;
    c.StopHostedRoutines();
    if (c.enabledNotified_) Disable(c);
    // OnDestroy pairs with Awake: a component whose object was never active ends without either.
    if (c.awoken_) Guarded(c, [&] { c.OnDestroy(); });
    c.MarkDestroyed();
    c.gameObject().componentIndex().NoteDestroyed(c);
    // Only started components have ever joined the moment lists, so only they have places to give
    // up.
    if (c.started_) DropMoments(c);
    c.gameObject().hasDeadComponents_ = true;
    App::Current().objects().NoteDestroyed();
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.IsDestroyed()) return;
    // Gather first: moments below may change the hierarchy.
    std::vector<Ref<SceneObject>> doomed;
    object.VisitHierarchy(true, [&](const SceneObject& o) {
        doomed.emplace_back(const_cast<SceneObject*>(&o));
        return true;
    });
    // The work goes in passes over the whole gathered tree: disable everything, then run each
    // OnDestroy, and only then mark objects destroyed. An OnDestroy can thus still reach other
    // objects of the tree before this call marks them.
    for (const Ref<SceneObject>& ref : doomed) {
        if (!ref) continue;
        ref->pendingDestroy_ = true;
        for (size_t i = 0; i < ref->components_.size(); ++i) {
            Component& c = *ref->components_[i];
            if (c.IsDestroyed()) continue;
            c.StopHostedRoutines();
            if (c.enabledNotified_) Disable(c);
        }
    }
    for (const Ref<SceneObject>& ref : doomed) {
        if (!ref) continue;
        for (size_t i = 0; i < ref->components_.size(); ++i) {
            Component& c = *ref->components_[i];
            if (!c.IsDestroyed() && c.awoken_) Guarded(c, [&] { c.OnDestroy(); });
        }
    }
    // Comes after the user code, so OnDestroy does not find the object already unlinked by this
    // call. Only the top object is detached here; its descendants go with it.
    DetachFromParentOrScene(object);
    for (const Ref<SceneObject>& ref : doomed) {
        SceneObject* o = ref.get();
        if (!o) continue;
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) {
            c->MarkDestroyed();
            o->componentIndex().NoteDestroyed(*c);
            if (c->started_) DropMoments(*c);
        }
        o->MarkDestroyed();
    }
    App::Current().objects().NoteDestroyed();
}

void Lifecycle::DetachFromParentOrScene(SceneObject& object) {
    Transform& t = *object.transform_;
    // An unloading scene drops its destroyed roots in one pass at the end.
    if (t.parent_ || !object.scene().unloading_) std::erase(t.Siblings(), &t);
    t.LinkParent(nullptr);
}

void Lifecycle::RunStarts(App& app) {
    // Starting may enable more components; they join the queue and start in this pass.
    for (size_t i = 0; i < app.startQueue_.size(); ++i) {
        Component* c = app.startQueue_[i].get();
        // Skips a component that is gone or was disabled after queuing. One disabled and enabled
        // again before its start is queued twice, and the second entry finds started_ set.
        if (!c || c->started_ || !c->enabledNotified_) continue;
        DRIFTWOOD_ASSERT(c->awoken_, "a component starts after its creation");
        c->started_ = true;
        // Joined before Start, so that if Start disables the component, PauseMoments finds it in
        // the lists.
        JoinMoments(*c);
        Guarded(*c, [&] { c->Start(); });
    }
    app.startQueue_.clear();
}

bool Lifecycle::IsStarted(const Component& c) {
    return c.started_;
}
bool Lifecycle::IsRunning(const Component& c) {
    DRIFTWOOD_ASSERT(!c.enabledNotified_ || (c.gameObject().activeInHierarchy_ && !c.IsDestroyed()),
                     "an enabled component is live and on an active object");
    // A component that started and was then disabled is started but not running; one enabled but
    // still queued is neither.
    return c.started_ && c.enabledNotified_ && !c.IsDestroyed();
}

void Lifecycle::RunMoment(App& app, FrameMoment moment) {
    (*app.moments_)[moment].ForEachRunning(
        [moment](Component& c) {
            DRIFTWOOD_ASSERT(IsRunning(c), "a listed component is started and enabled");
            // Guarded inside the walk, so a throwing component does not cut the moment short for
            // those after it.
            Guarded(c, [&] {
                switch (moment) {
                    case FrameMoment::FixedUpdate:
                        c.FixedUpdate();
                        break;
                    case FrameMoment::Update:
                        c.Update();
                        break;
                    case FrameMoment::LateUpdate:
                        c.LateUpdate();
                        break;
                }
            });
        },
        [moment](const Component& c) { return c.Takes(moment); });
}

// This call and the two below only guard the moment; they check no state, so the caller chooses
// which components get it.
void Lifecycle::CallPause(Component& c, bool paused) {
    Guarded(c, [&] { c.OnApplicationPause(paused); });
}
void Lifecycle::CallFocus(Component& c, bool focused) {
    Guarded(c, [&] { c.OnApplicationFocus(focused); });
}
void Lifecycle::CallQuit(Component& c) {
    Guarded(c, [&] { c.OnApplicationQuit(); });
}

}  // namespace engine
