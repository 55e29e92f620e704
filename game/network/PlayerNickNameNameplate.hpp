#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/WorldText.hpp"

class Player;

// Another player's name over its body: the name its look carries, turned to the local camera.
class PlayerNickNameNameplate : public engine::Behaviour {
public:
    engine::Ref<engine::WorldText> nameText;
    engine::Ref<Player> PlayerOwner;
    engine::Color FriendColor = engine::color::white;
    engine::Color EnemyColor = engine::color::red;

    // Every enabled plate faces this camera from now on, and so do plates enabled later.
    static void SetLocalCamera(engine::Transform* camera);
    engine::Transform* LocalCamera() const { return localCamera_.get(); }
    const std::string& lastName() const { return lastName_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> localCamera_;
    std::string lastName_;
};
