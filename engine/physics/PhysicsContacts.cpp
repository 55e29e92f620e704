/*
 * Matches the touches of a physics step against the pairs remembered from the step before and
 * tells components what began, lasts or ended. Update walks both sorted lists side by side, writes
 * down the resulting events, replaces the remembered pairs, and only then delivers. Delivery runs
 * component code that may switch off, destroy or remove colliders, so presence and the pair itself
 * are checked again before a side is told. ColliderLeft works on the same pair list and can be
 * reached in the middle of a delivery.
 */
#include "engine/physics/PhysicsContacts.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {
namespace {

// In the world and not on its way out: while a hierarchy is switched off or destroyed, its lower
// parts still look active for a moment.
bool Present(const Ref<Collider>& collider) {
    if (!collider || !collider->inWorld()) return false;
    for (const Transform* t = &collider->transform(); t; t = t->parent()) {
        const SceneObject& object = t->gameObject();
        if (!object.activeSelf() || object.pendingDestroy()) return false;
    }
    return true;
}

}  // namespace

// The trigger flag is part of the key, so a pair that turns from solid into trigger counts as two
// pairs: (3, 7, false) ends with an exit and (3, 7, true) begins with an enter.
PhysicsContacts::Key PhysicsContacts::KeyOf(const ColliderTouch& touch) {
    return {touch.a->registrationOrder(), touch.b->registrationOrder(), touch.trigger};
}

// Binary search, which relies on pairs_ staying sorted by key. The returned pointer lasts only
// until pairs_ changes, and a component callback can cause that.
PhysicsContacts::Pair* PhysicsContacts::Find(const Key& key) {
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                     [](const Pair& p, const Key& k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

// `touches` must come sorted by key and must outlive the call, since events point into it. With
// announced pairs (1,2) and (1,4) remembered and touches (1,4) and (2,3) coming in, the merge
// yields exit (1,2), stay (1,4), enter (2,3).
void PhysicsContacts::Update(std::vector<ColliderTouch>& touches) {
    std::vector<Pair> next;
    std::vector<Event> events;
    next.reserve(touches.size());
    size_t old = 0;
    // A pair whose enter was never delivered goes without an exit.
    auto ended = [&](const Pair& pair) {
        if (pair.announced) events.push_back({Moment::Exit, pair.key, pair.a, pair.b});
    };
    for (const ColliderTouch& touch : touches) {
        const Key key = KeyOf(touch);
        while (old < pairs_.size() && pairs_[old].key < key) ended(pairs_[old++]);
        // A remembered pair that was not announced, because a side was not present at the time,
        // does not count as continuing and is offered its enter again.
        const bool continues = old < pairs_.size() && pairs_[old].key == key && pairs_[old].announced;
        if (old < pairs_.size() && pairs_[old].key == key) ++old;
        next.push_back({key, touch.a, touch.b, continues});
        events.push_back({continues ? Moment::Stay : Moment::Enter, key, touch.a, touch.b, &touch});
    }
    while (old < pairs_.size()) ended(pairs_[old++]);
    // The new list must be in place before any callback runs, because Deliver looks pairs up in it
    // and ColliderLeft removes them from it. The events hold their own keys and references, so
    // they do not depend on the old list.
    pairs_ = std::move(next);
    for (const Event& event : events) Deliver(event);
}

void PhysicsContacts::Deliver(const Event& event) {
    const bool trigger = event.key.trigger;
    if (event.moment == Moment::Exit) {
        // The side being told must be present, while the one it hears about needs only a live
        // reference. The second side is checked after the first has been told, as that callback
        // may have changed it.
        if (Present(event.a) && event.b) Notify(Moment::Exit, trigger, *event.a, *event.b, nullptr, true);
        if (Present(event.b) && event.a) Notify(Moment::Exit, trigger, *event.b, *event.a, nullptr, false);
        return;
    }
    // An earlier event's callback may have removed the pair through ColliderLeft, and then neither
    // side hears this moment.
    Pair* pair = Find(event.key);
    if (!pair || !Present(event.a) || !Present(event.b)) return;
    // Set before the callbacks, so that a collider leaving during them finds the pair announced
    // and the other side gets its exit. `pair` must not be used after Notify, which can change the
    // vector.
    pair->announced = true;
    Notify(event.moment, trigger, *event.a, *event.b, event.touch, true);
    // The first side's moments may have ended the pair.
    if (Find(event.key) && Present(event.a) && Present(event.b))
        Notify(event.moment, trigger, *event.b, *event.a, event.touch, false);
}

void PhysicsContacts::ColliderLeft(Collider& leaving) {
    const uint64_t order = leaving.registrationOrder();
    std::vector<Pair> gone;
    // The pairs are copied out and erased before anyone is told, so a callback that removes
    // another collider does not disturb this loop or meet the same pairs again.
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.key.a != order && pair.key.b != order) return false;
        gone.push_back(pair);
        return true;
    });
    for (const Pair& pair : gone) {
        if (!pair.announced) continue;
        const bool leavingIsA = pair.key.a == order;
        const Ref<Collider>& other = leavingIsA ? pair.b : pair.a;
        if (Present(other)) Notify(Moment::Exit, pair.key.trigger, *other, leaving, nullptr, !leavingIsA);
    }
}

void PhysicsContacts::Notify(Moment moment, bool trigger, Collider& receiver, Collider& other,
                             const ColliderTouch* touch, bool receiverIsA) {
    // The components are collected up front as references: a callback may add or destroy
    // components, and those destroyed meanwhile are skipped at the call.
    std::vector<Ref<Component>> targets;
    auto gather = [&targets](const SceneObject& object) {
        for (size_t i = 0; i < object.componentCount(); ++i) targets.emplace_back(&object.componentAt(i));
    };
    gather(receiver.gameObject());
    // When body and collider share an object its components are already in the list, and gathering
    // again would call them twice.
    if (const Rigidbody* body = receiver.attachedRigidbody();
        body && &body->gameObject() != &receiver.gameObject())
        gather(body->gameObject());

    // An exit has no touch, so its collision carries a zero impulse and no contact points.
    std::optional<Collision> collision;
    if (!trigger) {
        std::vector<ContactPoint> points;
        Vector3 impulse{0.0f};
        if (touch) {
            // Impulse and normals are stored as side A sees them. For a normal (0, 1, 0) and depth
            // 0.02, A gets (0, 1, 0) and -0.02, B gets (0, -1, 0) and -0.02.
            const float sign = receiverIsA ? 1.0f : -1.0f;
            impulse = touch->impulseOnA * sign;
            for (const geometry::ContactData& c : touch->contacts)
                points.push_back({c.point, c.normal * sign, -c.depth, &receiver, &other});
        }
        collision.emplace(other, impulse, std::move(points));
    }
    for (const Ref<Component>& target : targets)
        if (target) Call(*target, moment, trigger, other, collision ? &*collision : nullptr);
}

void PhysicsContacts::SendTriggerEnter(SceneObject& receiver, Collider& other) {
    SendTrigger(receiver, Moment::Enter, other);
}

void PhysicsContacts::SendTriggerExit(SceneObject& receiver, Collider& other) {
    SendTrigger(receiver, Moment::Exit, other);
}

// Works apart from the remembered pairs: an enter sent here leads to no stay or exit by itself,
// and the components of a body on another object are not reached.
void PhysicsContacts::SendTrigger(SceneObject& receiver, Moment moment, Collider& other) {
    std::vector<Ref<Component>> targets;
    for (Component* component : receiver.GetComponents<Component>()) targets.emplace_back(component);
    for (const Ref<Component>& target : targets)
        if (target) Call(*target, moment, true, other, nullptr);
}

void PhysicsContacts::Call(Component& component, Moment moment, bool trigger, Collider& other,
                           const Collision* collision) {
    // An exception is logged against the component that threw it and stops here, so the remaining
    // components and events still get their turn. `collision` is null for triggers and is read
    // only in the other branch.
    try {
        if (trigger) {
            if (moment == Moment::Enter) component.OnTriggerEnter(other);
            if (moment == Moment::Stay) component.OnTriggerStay(other);
            if (moment == Moment::Exit) component.OnTriggerExit(other);
        } else {
            if (moment == Moment::Enter) component.OnCollisionEnter(*collision);
            if (moment == Moment::Stay) component.OnCollisionStay(*collision);
            if (moment == Moment::Exit) component.OnCollisionExit(*collision);
        }
    } catch (const std::exception& error) {
        LogException(error, &component);
    } catch (...) {
        LogException(std::current_exception(), &component);
    }
}

}  // namespace engine
