#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/pvp/results/FlyItemUIData.hpp"
#include "game/ui/WindowPopup.hpp"

class PvPNewLevelPopup;
class PvPProfileUI;

// After a match, back in the party: the experience gained fills the level bar (a level-up popup for
// each level crossed), then closing flies the trophies, the kills and the medals to their counters.
// It shows what the profile already holds and grants nothing.
class PvPFinishMatchPopup : public WindowPopup {
public:
    static constexpr int32_t kTrophyIcons = 5;
    static constexpr float kXPPerSecond = 10.0f;

    FlyItemUIData FlyItemTrophies;
    FlyItemUIData FlyItemKillsMedal;
    FlyItemUIData FlyItemDM;
    FlyItemUIData FlyItemTDM;
    FlyItemUIData FlyItemCTF;
    FlyItemUIData FlyItemFreeMode;
    FlyItemUIData FlyItemMVP;
    engine::Ref<PvPProfileUI> ProfileUI;
    engine::Ref<PvPNewLevelPopup> NewLevelPopup;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Text> TitleText;
    engine::Ref<engine::ui::Text> TrophiesText;
    engine::Ref<engine::ui::Text> CurrentLevelText;
    engine::Ref<engine::ui::Text> NextLevelText;
    engine::Ref<engine::ui::Text> CurrentXPText;
    engine::Ref<engine::ui::Text> MaxXPText;
    engine::Ref<engine::ui::Text> KillsText;
    engine::Ref<engine::ui::Slider> LevelBarSlider;
    engine::Ref<engine::SceneObject> PathLevelXP;
    engine::Ref<engine::SceneObject> MaxLevelText;
    engine::Ref<engine::SceneObject> KillsMedal;
    engine::Ref<engine::SceneObject> DMMedal;
    engine::Ref<engine::SceneObject> TDMMedal;
    engine::Ref<engine::SceneObject> CTFMedal;
    engine::Ref<engine::SceneObject> FreeModeMedal;
    engine::Ref<engine::SceneObject> MVPMedal;

    int32_t oldXP = 0;
    int32_t targetXP = 0;
    float currentXP = 0.0f;
    int32_t deltaXP = 0;
    PvPMode pvpMode = PvPMode::DM;
    PvPFinishMatchStatus finishMatchStatus = PvPFinishMatchStatus::Draw;
    bool isWinner = false;
    bool isMVP = false;
    // The bar stands still while a level-up popup is open.
    bool paused = false;
    // The level-up popups opened by the last fill.
    int32_t levelUps = 0;

    void Init(int32_t inOldXP, int32_t inTargetXP, PvPMode mode, PvPFinishMatchStatus status, int32_t kills,
              bool inIsMVP);
    void Button_Close();

private:
    engine::Routine IncrementXP();
    engine::Routine CloseSequence();
    // Draws the bar for the experience; answers the level shown.
    int32_t DrawBar(float experience);
    void ShowPathOrMax(int32_t level);
    void FlyMedal(const FlyItemUIData& flight, int32_t amount, const std::shared_ptr<bool>& done);

    int32_t lastLevel_ = 0;
    engine::EventInstance progressSound_;
};
