#pragma once

#include <cstdint>

#include "engine/physics/Collider.hpp"

namespace engine {

class CharacterController;

// Which parts of the capsule touched something during the last move.
enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool HasAny(CollisionFlags set, CollisionFlags flags) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flags)) != 0;
}

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 moveDirection{0.0f};  // of the part of the move that met the collider
    float moveLength = 0.0f;
};

// Components of a controller's object that want to hear what each move bumped into.
class ControllerColliderHitReceiver {
public:
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;

protected:
    ~ControllerColliderHitReceiver() = default;
};

// An upright capsule moved by Move: it goes up, then sideways sliding along what it meets, then
// down, keeping a skin's width from solid colliders the layer matrix lets it touch. Setting the
// transform's position places it at once.
class CharacterController final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float width);

    CollisionFlags Move(const Vector3& motion);
    CollisionFlags collisionFlags() const { return flags_; }
    bool isGrounded() const { return HasAny(flags_, CollisionFlags::Below); }
    // Of the last move, per second of the frame it ran in.
    Vector3 velocity() const { return velocity_; }

    geometry::WorldShape ComputeWorldShape() const override;
    bool isController() const override { return true; }

private:
    struct Sweep {
        bool hit = false;
        float distance = 0.0f;
        Vector3 point{0.0f}, normal{0.0f};
        Collider* collider = nullptr;
    };

    geometry::ConvexShape CapsuleAt(const Vector3& position, float extraRadius) const;
    bool Blocks(const Collider& other) const;
    Sweep SweepFrom(const Vector3& position, const Vector3& direction, float distance);
    void Depenetrate(Vector3& position);
    CollisionFlags Classify(const Vector3& position, const Vector3& point) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vector3 center_{0.0f};
    float skinWidth_ = 0.08f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0.0f};
};

}  // namespace engine
