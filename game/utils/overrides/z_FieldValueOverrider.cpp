/*
 * Keeps a counted registry of settings and rebuilds the target's members from it after each
 * change. Adding and removing edit the slots; Recalculate then restores the recorded defaults and
 * lays the settings on in slot order, so where two set the same member the later slot wins. Apply
 * records a member's default when it first meets it. targetComponent must be set before members
 * are written.
 */
#include "game/utils/overrides/z_FieldValueOverrider.hpp"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "engine/core/SceneObject.hpp"

namespace {

const z_Member& FindMember(const z_ComponentType& type, const z_FieldValueOverriderSettings::Item& item) {
    if (item.memberType != z_MemberKind::Field && item.memberType != z_MemberKind::Property)
        throw std::out_of_range("Unknown member kind " +
                                std::to_string(static_cast<int32_t>(item.memberType)));
    const z_Member* member = type.members ? type.members->Find(item.name, item.memberType) : nullptr;
    if (!member) throw std::invalid_argument(type.fullName + " has no public member " + item.name);
    return *member;
}

}  // namespace

std::optional<z_FieldValueOverrider::Registered>* z_FieldValueOverrider::Find(
    const z_FieldValueOverriderSettings& item) {
    // The returned pointer goes into slots_ and holds only until that vector grows or is cleared.
    for (std::optional<Registered>& slot : slots_)
        if (slot && slot->settings.get() == &item) return &slot;
    return nullptr;
}

int32_t z_FieldValueOverrider::CountOf(const z_FieldValueOverriderSettings& item) const {
    for (const std::optional<Registered>& slot : slots_)
        if (slot && slot->settings.get() == &item) return slot->count;
    return 0;
}

std::vector<z_FieldValueOverrider::Registered> z_FieldValueOverrider::RegisteredSettings() const {
    std::vector<Registered> registered;
    for (const std::optional<Registered>& slot : slots_)
        if (slot) registered.push_back(*slot);
    return registered;
}

void z_FieldValueOverrider::AddSettings(z_FieldValueOverriderSettings& item) {
    if (std::optional<Registered>* slot = Find(item)) {
        ++(*slot)->count;
    } else if (!freed_.empty()) {
        // Reusing a gap decides precedence: with A, B and C registered, removing B and adding D
        // gives A, D, C, so C still overrides D.
        slots_[freed_.back()] = Registered{&item, 1};
        freed_.pop_back();
    } else {
        slots_.push_back(Registered{&item, 1});
    }
    Recalculate();
}

void z_FieldValueOverrider::Remove(z_FieldValueOverriderSettings& item) {
    std::optional<Registered>* slot = Find(item);
    if (!slot) return;
    (*slot)->count = std::max((*slot)->count - 1, 0);
    // Settings added twice stay until removed twice. The emptied slot is kept, not erased, so the
    // indices in freed_ and the order of the others still hold.
    if ((*slot)->count < 1) {
        slot->reset();
        freed_.push_back(static_cast<size_t>(slot - slots_.data()));
    }
    Recalculate();
}

void z_FieldValueOverrider::RemoveAll() {
    slots_.clear();
    // Old indices would point past the end of the emptied slots_.
    freed_.clear();
    Recalculate();
}

void z_FieldValueOverrider::Recalculate() {
    if (!defaultValues) defaultValues.emplace();
    // With a default of 5, A writing 8 and then B writing 3, the member ends at 3; once B is
    // removed it goes back to 5 and then to 8. Changes made to it elsewhere since the recording
    // are overwritten here.
    for (const auto& [member, value] : *defaultValues) member->write(*targetComponent, value);
    for (const Registered& registered : RegisteredSettings()) {
        if (!registered.settings) continue;  // the asset is gone
        for (const z_FieldValueOverriderSettings::Item& item : registered.settings->items)
            Apply(*registered.settings, item);
    }
}

void z_FieldValueOverrider::Apply(const z_FieldValueOverriderSettings& settings,
                                  const z_FieldValueOverriderSettings::Item& item) {
    if (!settings.targetType) throw std::invalid_argument(settings.name() + " names no target type");
    const z_ComponentType& type = *settings.targetType;
    const z_Member& member = FindMember(type, item);
    engine::Component& target = *targetComponent;
    if (!type.IsInstance(target))
        throw std::invalid_argument(target.gameObject().name() + "'s target is not a " + type.fullName);
    const z_MemberValue value = item.value();
    // Entries are matched by the member's address. Recording comes before the write and happens
    // once, or a second item for the same member would store the first one's value as the default.
    const bool recorded = std::any_of(defaultValues->begin(), defaultValues->end(),
                                      [&member](const auto& entry) { return entry.first == &member; });
    if (!recorded) defaultValues->emplace_back(&member, member.read(target));
    try {
        member.write(target, value);
    } catch (const std::bad_variant_access&) {
        throw std::invalid_argument("The value of " + item.name + " does not fit its member " +
                                    member.valueType);
    }
}
