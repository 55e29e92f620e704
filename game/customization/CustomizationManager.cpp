#include "game/customization/CustomizationManager.hpp"

#include "engine/core/App.hpp"

namespace {

struct CustomizationManagerEvents {
    engine::Event<SexPlayerData> sexPlayerChanged;
};

}  // namespace

engine::Event<SexPlayerData>& CustomizationManager::SexPlayerChanged() {
    return engine::AppStatic<CustomizationManagerEvents>::Get().sexPlayerChanged;
}
