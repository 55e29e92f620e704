/*
 * Keeps a tree of local poses and works out world values from them on demand. Setters for world
 * values convert into the parent's space and store local ones. A change marks the cached matrices
 * of the branch stale and then tells the listeners in it; the next read of a matrix rebuilds it
 * from the top down. Parent pointers, child lists, scene roots and listener counts describe the
 * same tree, so reparenting has to update them together.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {
namespace {

// The rightmost factor acts first: scale, then rotation, then translation. With scale 2, no
// rotation and position (5,0,0), the point (1,0,0) lands on (7,0,0).
Matrix4x4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(Matrix4x4(1.0f), scale);
}

// An axis with divisor 0 gives 0 rather than infinity or NaN: (2,4,6) by (2,0,3) is (1,0,2).
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

// The assignment is passed in because a lambda written inside a Transform member has that member's
// access rights, which this free function lacks.
void SetSceneRecursive(Transform& t, Scene& scene, void (*assign)(SceneObject&, Scene&)) {
    assign(t.gameObject(), scene);
    for (Transform* child : t.children()) SetSceneRecursive(*child, scene, assign);
}

}  // namespace

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    NotifyPoseChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Keeps the stored rotation at unit length; otherwise rounding from repeated products would
    // build up and distort the matrix.
    localRotation_ = glm::normalize(rotation);
    NotifyPoseChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    NotifyPoseChanged();
}

void Transform::AddPoseListener(PoseListener& listener) {
    poseListeners_.push_back(&listener);
    CountBranchListeners(1);
}

void Transform::RemovePoseListener(PoseListener& listener) {
    // Erase removes every entry of this listener and returns how many there were, so the count
    // stays right for one added twice and for one never added.
    CountBranchListeners(-static_cast<std::ptrdiff_t>(std::erase(poseListeners_, &listener)));
}

void Transform::CountBranchListeners(std::ptrdiff_t delta) {
    if (delta == 0) return;
    // A negative delta wraps when cast to size_t, and the unsigned addition wraps back: 3 plus the
    // cast of -1 is 2.
    for (Transform* t = this; t; t = t->parent_) t->branchListeners_ += static_cast<size_t>(delta);
}

void Transform::LinkParent(Transform* parent) {
    // The branch's count leaves the old chain of ancestors before parent_ changes and joins the
    // new one after it. The child lists are left to the caller.
    const auto count = static_cast<std::ptrdiff_t>(branchListeners_);
    if (parent_) parent_->CountBranchListeners(-count);
    parent_ = parent;
    if (parent_) parent_->CountBranchListeners(count);
    MarkWorldStale();
}

void Transform::NotifyPoseChanged() {
    MarkWorldStale();
    TellPoseListeners();
}

void Transform::MarkWorldStale() {
    // Below a stale matrix every one is stale already.
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::TellPoseListeners() {
    if (branchListeners_ == 0) return;
    // The usual single listener is called without paying for the copy made below.
    if (poseListeners_.size() == 1) {
        poseListeners_.front()->PoseChanged(*this);
    } else if (!poseListeners_.empty()) {
        // Copy: a listener may add or remove listeners.
        const std::vector<PoseListener*> listeners = poseListeners_;
        for (PoseListener* listener : listeners) listener->PoseChanged(*this);
    }
    for (Transform* child : children_) child->TellPoseListeners();
}

Vector3 Transform::position() const {
    // The local position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Quaternion q = glm::normalize(rotation);
    // World rotation is parent * local, so the local one is inverse(parent) * world.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // One change, told once.
    const Quaternion q = glm::normalize(rotation);
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    NotifyPoseChanged();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (worldStale_) {
        const Matrix4x4 local = Trs(localPosition_, localRotation_, localScale_);
        // Asking the parent refreshes its ancestors first. A fresh matrix therefore never hangs
        // below a stale one, which is what lets MarkWorldStale stop early.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldStale_ = false;
    }
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // With w = 1 the translation applies; the vector methods use w = 0, so only rotation and scale
    // do.
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Vector3(localToWorldMatrix() * Vector4(vector, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Vector3(worldToLocalMatrix() * Vector4(vector, 0.0f));
}

void Transform::Translate(const Vector3& translation, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? rotation() * translation : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    if (relativeToSelf) {
        // Multiplying on the right turns about the transform's own axes; the left product below
        // turns about the world's.
        SetLocalRotation(localRotation_ * Euler(eulerDegrees));
    } else {
        SetRotation(Euler(eulerDegrees) * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target at nearly the same place gives no usable direction, so the rotation stays.
    if (glm::length(direction) > 1e-6f) SetRotation(LookRotation(direction, worldUp));
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : gameObject().scene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would leave the upward walks in root() and IsChildOf without an end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        LogError("A transform cannot become a child of itself or of its descendants", &gameObject());
        return;
    }
    SceneObject& object = gameObject();
    // The active state and the world pose depend on the ancestors, so they are read before the
    // link changes.
    const bool wasActive = object.activeInHierarchy();
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Must come before LinkParent: Siblings() picks its list by parent_, and would otherwise
    // search the new parent's.
    std::erase(Siblings(), this);
    LinkParent(parent);
    if (parent) {
        Scene& target = parent->gameObject().scene();
        if (&target != &object.scene())
            SetSceneRecursive(*this, target, [](SceneObject& o, Scene& s) { o.scene_ = &s; });
        parent->children_.push_back(this);
    } else {
        // An object without a parent becomes a root of the scene it is already in.
        object.scene().roots_.push_back(this);
    }

    if (worldPositionStays) {
        // Converted through the new parent: world (5,0,0) under an unscaled, unrotated parent at
        // (2,0,0) becomes local (3,0,0).
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Written straight to the field, without a notice of its own; the call below covers it,
        // and also the case where the local pose stays and the world pose moves.
        localScale_ = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
    }
    NotifyPoseChanged();
    Lifecycle::ActiveChanged(object, wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are passed over, so "a//b" finds the same as "a/b", and an empty path
        // gives this transform itself.
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == segment) {
                // The first child of that name is taken for good: if two are named "a" and only
                // the second holds "b", "a/b" is not found.
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    const int count = static_cast<int>(siblings.size());
    // Counted after the removal, so in A, B, C moving A to 1 gives B, A, C. A negative or too
    // large index means last.
    const int at = index < 0 || index > count ? count : index;
    siblings.insert(siblings.begin() + at, this);
}

void Transform::DetachChildren() {
    // Copied because SetParent takes each child out of children_ during the loop.
    const std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
