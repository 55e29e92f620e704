#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

// On a player object: what shows while another player spectates him (his view's camera among
// them), so it stops with them.
class PvPSpectatorObjects : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> SpectatorObjects;

    void SetActive(bool active) {
        for (const engine::Ref<engine::SceneObject>& object : SpectatorObjects)
            if (object) object->SetActive(active);
    }
};
