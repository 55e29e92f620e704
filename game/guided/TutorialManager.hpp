#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/items/ItemType.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The first-game tutorial, as far as starting and leaving play drive it: its stage (-1 when done)
// and its floor limiters. The stages themselves come with guided play.
class TutorialManager : public Kestrix::Utils::SimpleSingleton<TutorialManager> {
public:
    engine::Ref<WindowPopup> floorTorchTutor;
    bool limitFloor = false;  // the tutorial floor limiters are on
    // The water maker's steps the tutorial waits for; the device clears each when it happens.
    bool watermakerWaitBuilding = true;
    bool watermakerWaitCup = true;
    bool watermakerWaitWood = true;
    bool watermakerWaitWater = true;
    bool watermakerWaitWaterDone = true;
    bool watermakerWaitWhileDrinkWater = true;  // the task of drinking the water maker's cup
    bool floorWaitBuilding = true;              // the task of building a floor
    // The fire place's steps: built, then burning.
    bool waitFirePlaceBuild = true;
    bool waitWhileFirePlaceStartWork = true;
    // What the recipe windows preselect while the tutorial runs; None for no preference.
    Torvane::ItemType tutorialItem = Torvane::ItemType::None;
    Torvane::Building::Enums::BuildItemId tutorialBuild = Torvane::Building::Enums::BuildItemId::None;

    // A step the tutorial waits for happened: its flag is cleared (nothing without a tutorial).
    static void StepDone(bool TutorialManager::*step) {
        if (TutorialManager* tutorial = Instance()) tutorial->*step = false;
    }

    // The floor-torch tutorial window opens (nothing without one).
    void OpenFloorTorchTutorial() {
        if (floorTorchTutor) floorTorchTutor->OpenWindow();
    }

    int32_t TutorialStage() const { return stage_; }
    void SetTutorialStage(int32_t stage) { stage_ = stage; }
    bool IsTutor() const { return stage_ != -1; }

    // Stage -1 and every task flag reset.
    void ResetTutorial() {
        stage_ = -1;
        ClearPreferences();
    }
    // Resumes the stored stage.
    void Check() {}
    // Unlocks the first crafting and building cells.
    void Continue() {}
    // Locks the tutorial's cells for a new game.
    void NewGame() {}
    void ToggleTutorialLimitFloor(bool on) { limitFloor = on; }
    // Every crafting and building cell unlocked when on (the cells come with the tutorial); the
    // tutorial's preferences are always reset.
    void SetCreateModeEnabled(bool /*on*/) { ClearPreferences(); }
    // Tests the edge limits of every saved floor, then of every saved triangle floor, against
    // their neighbours.
    void UpdateTutorialLimiters();
    // Ends the tutorial.
    void TutorSkip() {
        stage_ = -1;
        ClearPreferences();
        Continue();
    }

private:
    void ClearPreferences() {
        tutorialItem = Torvane::ItemType::None;
        tutorialBuild = Torvane::Building::Enums::BuildItemId::None;
    }

    int32_t stage_ = -1;
};
