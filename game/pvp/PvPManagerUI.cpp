#include "game/pvp/PvPManagerUI.hpp"

engine::Task<> PvPManagerUI::Init() {
    OpenWindow();
    co_return;
}
