#pragma once

#include "game/pvp/finish/PvPFinishMatchMomentOfGlory.hpp"
#include "game/pvp/finish/PvPFinishMatchTopPanel.hpp"
#include "game/pvp/finish/PvPFinishMatchWindow.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"
#include "game/pvp/results/PvPLoadingScreen.hpp"
#include "game/pvp/results/PvPMatchResultsTable.hpp"
#include "game/pvp/results/PvPScorePanel.hpp"
#include "game/ui/WindowPopup.hpp"

// The screens of a PvP match.
class PvPSpawnObjectMenu : public WindowPopup {};
