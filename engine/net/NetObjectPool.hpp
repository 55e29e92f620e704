#pragma once

#include <string>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class SceneObject;

// Where the room service gets objects it makes over the network and hands them back.
// Instantiate answers an inactive object (or null); the service sets up its network views and
// then activates it. The service deactivates an object before it calls Destroy.
class NetObjectPool {
public:
    virtual ~NetObjectPool() = default;
    virtual SceneObject* Instantiate(const std::string& templateName, const Vector3& position,
                                     const Quaternion& rotation) = 0;
    virtual void Destroy(SceneObject& object) = 0;
};

// The default pool: a fresh copy of the app's template each time, destroyed when handed back.
class TemplatePool final : public NetObjectPool {
public:
    SceneObject* Instantiate(const std::string& templateName, const Vector3& position,
                             const Quaternion& rotation) override;
    void Destroy(SceneObject& object) override;
};

}  // namespace engine
