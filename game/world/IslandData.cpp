#include "game/world/IslandData.hpp"

engine::Routine IslandData::Init() {
    co_return;
}
