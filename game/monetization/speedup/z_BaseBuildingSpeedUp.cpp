/*
 * Keeps the list of enabled speed-ups, one per running app, and derives the state that badges
 * listen to. `OnEnable` and `OnDisable` add and remove the component.
 */
#include "game/monetization/speedup/z_BaseBuildingSpeedUp.hpp"

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "game/utils/singletons/TypeName.hpp"

namespace {

struct SpeedUpRegistry {
    engine::EnabledList<z_BaseBuildingSpeedUp> items;
};

engine::EnabledList<z_BaseBuildingSpeedUp>& Items() {
    return engine::AppStatic<SpeedUpRegistry>::Get().items;
}

}  // namespace

std::vector<z_BaseBuildingSpeedUp*> z_BaseBuildingSpeedUp::Registered() {
    return Items().Snapshot();
}

void z_BaseBuildingSpeedUp::OnEnable() {
    Items().Add(*this);
}

void z_BaseBuildingSpeedUp::OnDisable() {
    Items().Remove(*this);
}

void z_BaseBuildingSpeedUp::UpdateState() {
    // The product comes first: a device that can be both collected from and sped up reports
    // `CanCollect`.
    state.SetValue(CanCollect()   ? z_BuildingSpeedUpState::CanCollect
                   : CanSpeedUp() ? z_BuildingSpeedUpState::CanSpeedUp
                                  : z_BuildingSpeedUpState::CanNotSpeedUp);
}

std::string z_BaseBuildingSpeedUp::GetTargetBuildingName() const {
    // `typeid(*this)` yields the derived type, as the class has virtual methods:
    // `z_FurnaceBigSpeedUp` becomes `FurnaceBig`. The 7 below is the length of "SpeedUp".
    std::string name = type_name::WithoutNamespace(type_name::Demangle(typeid(*this).name()));
    if (name.starts_with("z_")) name.erase(0, 2);
    if (name.ends_with("SpeedUp")) name.erase(name.size() - 7);
    return name;
}
