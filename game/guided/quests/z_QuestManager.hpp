#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "game/guided/quests/z_BaseQuest.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// A quest chain: the quests on the manager's object and below, activated one after another as
// each completes; after the last it stays idle.
class z_QuestManager : public Kestrix::Utils::SimpleSingleton<z_QuestManager> {
public:
    std::vector<engine::Ref<z_BaseQuest>> quests;
    engine::Ref<z_BaseQuest> currentQuest;

protected:
    void Start() override;
    void Update() override;

private:
    size_t next_ = 0;
};
