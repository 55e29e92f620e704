#pragma once

#include <cstdint>
#include <set>

#include "game/pvp/arena/PvPSpawnObjectMenu.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"
#include "game/ui/WindowPopup.hpp"

// The screens of a PvP match.
class PvPMatchResultsTable : public WindowPopup {};
class PvPLoadingScreen : public WindowPopup {};
// The match's scores and clock over the play; its fields come with the match windows.
class PvPScorePanel : public WindowPopup {
public:
    PvPMode mode = PvPMode::DM;
    int32_t target = 0;            // the kills or flags that win
    std::set<int32_t> takenFlags;  // teams whose flag is carried
    void Init(PvPMode matchMode, int32_t matchTarget) {
        mode = matchMode;
        target = matchTarget;
    }
    void OnFlagCaptured(int32_t teamId) { takenFlags.insert(teamId); }
    void OnFlagDropped(int32_t teamId) { takenFlags.erase(teamId); }
};
class PvPFinishMatchWindow : public WindowPopup {};
class PvPFinishMatchMomentOfGlory : public WindowPopup {};
class PvPFinishMatchTopPanel : public WindowPopup {};
class PvPAFKWarningPopup : public WindowPopup {};
// Death in a PvP room.
class PvPRespawnWindow : public WindowPopup {};
