#pragma once

#include <map>
#include <string>

#include "game/saveload/BSIPlayerData.hpp"

// The player records of a slot by save key; a key whose file gave no record is left out.
using PlayerDataDictionary = std::map<std::string, BSIPlayerData>;
