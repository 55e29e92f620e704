/*
 * Activates a chain of quests in the order they were collected, at most one per update.
 */
#include "game/guided/quests/z_QuestManager.hpp"

#include "engine/core/SceneObject.hpp"

void z_QuestManager::Start() {
    quests.clear();
    for (z_BaseQuest* quest : GetComponentsInChildren<z_BaseQuest>()) quests.emplace_back(*quest);
}

void z_QuestManager::Update() {
    // next_ counts the quests taken so far: the first starts unconditionally, later ones wait
    // until the current quest is completed.
    const bool started = next_ > 0;
    if (next_ >= quests.size() || (started && !(currentQuest && currentQuest->isCompleted()))) return;
    currentQuest = quests[next_++];
    if (currentQuest) currentQuest->TransitionToState(z_QuestState::Active);
}
