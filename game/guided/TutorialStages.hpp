#pragma once

#include <cstdint>

class TutorialManager;

// The tutorial's stages over its manager: what entering a stage does, and the sequences that wait
// for the player and move the stage on. The sequences run on the manager.
class TutorialStages {
public:
    explicit TutorialStages(TutorialManager& tutorial) : t_(tutorial) {}

    // The entry of `stage`; any other value does nothing.
    void Enter(int32_t stage);
    // Starts the sequence that waits for the ropes of stored stage 3.
    void StartRopesSequence();
    // A level above 25 drops to 25, then the building and crafting recipe cells are refreshed.
    void CapLevelAndRefreshRecipes();

private:
    TutorialManager& t_;
};
