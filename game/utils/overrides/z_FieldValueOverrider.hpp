#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/members/z_MemberTable.hpp"
#include "game/utils/overrides/z_FieldValueOverriderSettings.hpp"

// Lays sets of values over the members of `targetComponent` and takes them off again: every
// change recomputes the members from the values they had before their first override.
class z_FieldValueOverrider : public engine::Behaviour {
public:
    struct Registered {
        engine::Ref<z_FieldValueOverriderSettings> settings;
        int32_t count = 0;
    };

    engine::Ref<engine::Component> targetComponent;
    // Each touched member with its value before the first override, in order of recording.
    std::optional<std::vector<std::pair<const z_Member*, z_MemberValue>>> defaultValues;

    // A failing item stops the recalculation there and reaches the caller; the members written
    // before it keep their values and the registry change stays.
    void AddSettings(z_FieldValueOverriderSettings& item);
    void Remove(z_FieldValueOverriderSettings& item);
    void RemoveAll();
    void Recalculate();

    // The registered settings in registry order: a new one takes the most recently freed place.
    std::vector<Registered> RegisteredSettings() const;
    int32_t CountOf(const z_FieldValueOverriderSettings& item) const;

private:
    std::optional<Registered>* Find(const z_FieldValueOverriderSettings& item);
    void Apply(const z_FieldValueOverriderSettings& settings,
               const z_FieldValueOverriderSettings::Item& item);

    std::vector<std::optional<Registered>> slots_;
    std::vector<size_t> freed_;  // the most recently freed last
};
