#pragma once

#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"
#include "game/ui/WindowPopup.hpp"

// The screens of a PvP match.
class PvPMatchResultsTable : public WindowPopup {};
class PvPLoadingScreen : public WindowPopup {};
class PvPScorePanel : public WindowPopup {};
class PvPSpawnObjectMenu : public WindowPopup {};
class PvPFinishMatchWindow : public WindowPopup {};
class PvPFinishMatchMomentOfGlory : public WindowPopup {};
class PvPFinishMatchTopPanel : public WindowPopup {};
class PvPAFKWarningPopup : public WindowPopup {};
// Death in a PvP room.
class PvPRespawnWindow : public WindowPopup {};
