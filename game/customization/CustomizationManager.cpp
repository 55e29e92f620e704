#include "game/customization/CustomizationManager.hpp"

#include "engine/core/App.hpp"

namespace {

struct CustomizationManagerEvents {
    engine::Event<SexPlayerData> sexPlayerChanged;
    engine::Event<bool> visibleChanged;
};

}  // namespace

engine::Event<SexPlayerData>& CustomizationManager::SexPlayerChanged() {
    return engine::AppStatic<CustomizationManagerEvents>::Get().sexPlayerChanged;
}

engine::Event<bool>& CustomizationManager::VisibleChanged() {
    return engine::AppStatic<CustomizationManagerEvents>::Get().visibleChanged;
}
