/*
 * Carries the state of a component's field over to the visibility of scene objects. OnEnable
 * resolves the field name to a member once, and Update reads that member each frame and sets the
 * objects from it. The lookup and the lists of names for a dropdown use the same type filter, so
 * both accept the same fields.
 */
#include "game/utils/ui/ui_BoundVisibility.hpp"

#include <ranges>

#include "game/utils/extensions/z_BehaviourExtension.hpp"

namespace {

// The public field of that name when its value type passes `accept`; null otherwise.
template <class Accept>
const z_Member* FindField(const engine::Ref<engine::Component>& target, const std::string& name,
                          Accept accept) {
    const z_MemberTable* table = MembersOf(target.get());
    if (!table || name.empty()) return nullptr;
    const z_Member* member = table->FindField(name);
    // A field of another type gives null like a missing one, which keeps the typed std::get in
    // Update from being tried on it.
    return member && accept(*member) ? member : nullptr;
}

template <class Accept>
std::vector<std::string> FieldNames(const engine::Ref<engine::Component>& target, Accept accept) {
    std::vector<std::string> names;
    if (const z_MemberTable* table = MembersOf(target.get()))
        for (const z_Member& member : table->members())
            if (member.kind == z_MemberKind::Field && accept(member)) names.push_back(member.name);
    return names;
}

bool IsBool(const z_Member& member) {
    return member.valueType == "System.Boolean";
}
bool IsEnum(const z_Member& member) {
    return member.isEnum;
}

void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    z_BehaviourExtension::SetActive(objects | std::views::transform([](const auto& o) { return o.get(); }),
                                    active);
}

}  // namespace

std::vector<std::string> ui_BooleanToSetActive::PrepareDropdownFields() const {
    return FieldNames(target, IsBool);
}

void ui_BooleanToSetActive::OnEnable() {
    // Looked up once per enabling: a changed name is resolved at the next one.
    fieldInfo = FindField(target, fieldName, IsBool);
}

void ui_BooleanToSetActive::Update() {
    if (!target || fieldName.empty() || !fieldInfo) return;
    const bool value = std::get<bool>(fieldInfo->read(*target));
    SetActive(showWhenTrue, value);
    // Runs second, so an object in both lists follows this one.
    SetActive(showWhenFalse, !value);
}

std::vector<std::string> ui_EnumValueToSetActive::PrepareDropdownFields() const {
    return FieldNames(target, IsEnum);
}

std::vector<std::pair<std::string, int32_t>> ui_EnumValueToSetActive::PrepareDropdownValues() const {
    const z_Member* member = FindField(target, fieldName, IsEnum);
    return member ? member->enumValues : std::vector<std::pair<std::string, int32_t>>{};
}

void ui_EnumValueToSetActive::OnEnable() {
    fieldInfo = FindField(target, fieldName, IsEnum);
}

void ui_EnumValueToSetActive::Update() {
    if (!target || fieldName.empty() || !fieldInfo) return;
    // Compares by number: with `value` 2 the objects show while the field reads 2 and hide at any
    // other number.
    SetActive(entities, std::get<int32_t>(fieldInfo->read(*target)) == value);
}
