#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Transform;

// Told whenever the world pose of a transform changes, by its own change or an ancestor's.
class PoseListener {
public:
    virtual void PoseChanged(Transform& transform) = 0;

protected:
    ~PoseListener() = default;
};

// Position, rotation and scale of a scene object, relative to its parent.
class Transform final : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);

    // A listener stays until removed; it must be removed before it goes.
    void AddPoseListener(PoseListener& listener);
    void RemovePoseListener(PoseListener& listener);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // World scale, ignoring skew from rotated non-uniform parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * vec3::forward; }
    Vector3 right() const { return rotation() * vec3::right; }
    Vector3 up() const { return rotation() * vec3::up; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return glm::inverse(rotation()) * direction;
    }
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = vec3::up);

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false, then keeps the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    size_t childCount() const { return children_.size(); }
    Transform& GetChild(size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    // Child by "name" or "a/b/c" path below this transform; null when missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void DetachChildren();

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Lifecycle;
    std::vector<Transform*>& Siblings() const;
    // Marks the world matrices of this branch stale, then tells its listeners.
    void NotifyPoseChanged();
    void MarkWorldStale();
    void TellPoseListeners();
    // Adds `delta` to the listener count of this branch and of every one it hangs from.
    void CountBranchListeners(std::ptrdiff_t delta);
    // Hangs this branch from `parent` (none: a root), moving its listener count along.
    void LinkParent(Transform* parent);

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{kIdentityRotation};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<PoseListener*> poseListeners_;
    // Listeners here and below: a pose change walks only the branches that hold some.
    size_t branchListeners_ = 0;
    // The world matrix as last worked out; when stale, so are the ones of every descendant.
    mutable Matrix4x4 localToWorld_{1.0f};
    mutable bool worldStale_ = true;
};

}  // namespace engine
