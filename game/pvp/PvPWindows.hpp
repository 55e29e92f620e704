#pragma once

#include "game/ui/WindowPopup.hpp"

// The screens of a PvP match.
class PvPMatchResultsTable : public WindowPopup {};
class PvPLoadingScreen : public WindowPopup {};
class PvPScorePanel : public WindowPopup {};
class PvPSpawnObjectMenu : public WindowPopup {};
class PvPFinishMatchWindow : public WindowPopup {};
class PvPFinishMatchMomentOfGlory : public WindowPopup {};
class PvPFinishMatchTopPanel : public WindowPopup {};
