#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/members/z_MemberTable.hpp"

// Shows one list of objects and hides another by a public boolean field of a component, found by
// name through the component's member table; without a target, a name or such a field it does nothing.
class ui_BooleanToSetActive : public engine::Behaviour {
public:
    engine::Ref<engine::Component> target;
    std::string fieldName;
    const z_Member* fieldInfo = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> showWhenTrue;
    std::vector<engine::Ref<engine::SceneObject>> showWhenFalse;

    // The names of the target's public boolean fields.
    std::vector<std::string> PrepareDropdownFields() const;

protected:
    void OnEnable() override;
    void Update() override;
};

// Shows its objects exactly while a public enumeration field of a component equals `value`.
class ui_EnumValueToSetActive : public engine::Behaviour {
public:
    engine::Ref<engine::Component> target;
    std::string fieldName;
    int32_t value = 0;
    const z_Member* fieldInfo = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> entities;

    // The names of the target's public enumeration fields.
    std::vector<std::string> PrepareDropdownFields() const;
    // The (name, value) pairs of the enumeration of the field named `fieldName`.
    std::vector<std::pair<std::string, int32_t>> PrepareDropdownValues() const;

protected:
    void OnEnable() override;
    void Update() override;
};
