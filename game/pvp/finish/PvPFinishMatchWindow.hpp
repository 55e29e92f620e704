#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/ui/WindowPopup.hpp"

class PvPScorePanel;

// The banner at a match's end: victory, defeat or draw over the final score.
class PvPFinishMatchWindow : public WindowPopup {
public:
    engine::Ref<PvPScorePanel> PvPScorePanelDM;
    engine::Ref<PvPScorePanel> PvPScorePanelTDM;
    engine::Ref<engine::SceneObject> TitleVictory;
    engine::Ref<engine::SceneObject> TitleDefeat;
    engine::Ref<engine::SceneObject> TitleDraw;

    void Init(PvPFinishMatchStatus status, PvPMode mode);
};
