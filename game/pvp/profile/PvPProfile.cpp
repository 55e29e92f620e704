/*
 * Joins the match statistics into one log line; the two progression XP fields are left out, and
 * std::to_string prints the damage floats with six decimals.
 */
#include "game/pvp/profile/PvPProfile.hpp"

std::string PvPProfile::ToString() const {
    return "K/D:" + std::to_string(Kills) + "/" + std::to_string(Deaths) + " F:" + std::to_string(Flags) +
           " DMG:" + std::to_string(DamageDone) + "/" + std::to_string(DamageTaken) +
           " DMWins:" + std::to_string(DMWins) + " TDMWins:" + std::to_string(TDMWins) +
           " CTFWins:" + std::to_string(CTFWins) + " FreeModeWins:" + std::to_string(FreeModeWins) +
           " MVP:" + std::to_string(MVP);
}
