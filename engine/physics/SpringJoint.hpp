#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Ties the body on its object to a connected body, or to a point in the world when there is none.
// Between minDistance and maxDistance of the two anchors it is slack; beyond, a spring with a
// damper pulls them back. The connected anchor, when configured automatically, is where the
// anchor stands at the first step after the joint is enabled.
class SpringJoint final : public Component {
public:
    SpringJoint();
    ~SpringJoint() override;

    const Ref<Rigidbody>& connectedBody() const { return connectedBody_; }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }  // in the own object's local space
    void SetAnchor(const Vector3& anchor) { anchor_ = anchor; }
    // In the connected body's local space, or in world space without a connected body.
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    float spring() const { return spring_; }
    void SetSpring(float spring);
    float damper() const { return damper_; }
    void SetDamper(float damper);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    float tolerance() const { return tolerance_; }
    void SetTolerance(float tolerance) { tolerance_ = tolerance; }

    // The body on this object, or null.
    Rigidbody* body() const;
    Vector3 WorldAnchor() const;
    Vector3 WorldConnectedAnchor();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CheckDistance(float value, const char* what) const;

    PhysicsWorld* world_;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0.0f};
    Vector3 connectedAnchor_{0.0f};
    bool autoConfigure_ = true;
    bool configured_ = false;
    float spring_ = 10.0f;
    float damper_ = 0.2f;
    float minDistance_ = 0.0f;
    float maxDistance_ = 0.0f;
    float tolerance_ = 0.025f;
};

}  // namespace engine
