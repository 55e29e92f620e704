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
    // A team's own side shows blue, the other red, as its flags do.
    engine::Color FriendColor{0.35f, 0.65f, 1.0f, 1.0f};
    engine::Color EnemyColor = engine::color::red;

    // Every enabled plate faces this camera from now on, and so do plates enabled later.
    static void SetLocalCamera(engine::Transform* camera);
    engine::Transform* LocalCamera() const { return localCamera_.get(); }
    const std::string& lastName() const { return lastName_; }
    // In a PvP match: the friend colour for a team mate of the local player, else the enemy colour.
    void PvPSetTeamColor();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> localCamera_;
    std::string lastName_;
};
