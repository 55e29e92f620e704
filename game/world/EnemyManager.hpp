#pragma once

#include <functional>

#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/world/Shark.hpp"

// The sharks of the raft scene.
class EnemyManager : public Kestrix::Utils::SimpleSingleton<EnemyManager> {
public:
    // Every shark of the loaded scenes, in creation order.
    static void ForEachSharkDo(const std::function<void(Shark&)>& action);
    // The sharks come with the ocean world; until then there is none to bring back.
    void ResurrectShark() {}
};
