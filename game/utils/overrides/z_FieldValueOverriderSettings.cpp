/*
 * Turns the type names stored in settings items into typed values and supports the editing of
 * those items. fieldType reduces a stored name to a known one, and value uses the result to pick
 * which stored field to return.
 */
#include "game/utils/overrides/z_FieldValueOverriderSettings.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/App.hpp"
#include "game/utils/editor/z_EditorUtils.hpp"

namespace {

constexpr const char* kValueTypes[] = {"System.Int32",  "System.Single", "System.Boolean",
                                       "System.String", "Vector2",       "Vector3"};

struct DropdownCache {
    std::optional<std::vector<const z_ComponentType*>> types;
};

}  // namespace

std::string z_FieldValueOverriderSettings::Item::fieldType() const {
    // Drops the module part, so "Vector3, Game" becomes "Vector3"; without a comma, find returns
    // npos and substr keeps the whole string.
    const std::string typeName = fieldTypeString.substr(0, fieldTypeString.find(','));
    for (const char* known : kValueTypes)
        if (typeName == known) return typeName;
    return {};
}

z_MemberValue z_FieldValueOverriderSettings::Item::value() const {
    // The choice rests on the stored type name alone; whether it fits the member shows only when
    // the overrider writes it. An unknown name comes back empty and reaches the throw.
    const std::string type = fieldType();
    if (type == "System.Int32") return valueInt;
    if (type == "System.Single") return valueFloat;
    if (type == "System.Boolean") return valueBool;
    if (type == "System.String") return valueString;
    if (type == "Vector2") return valueVector2;
    if (type == "Vector3") return valueVector3;
    throw std::invalid_argument("Does no support type " + fieldTypeString);
}

void z_FieldValueOverriderSettings::AddItem() {
    if (items.empty()) items.reserve(1);
    Item item;
    item.targetTypeString = targetType ? targetType->fullName : std::string();
    items.push_back(std::move(item));
}

void z_FieldValueOverriderSettings::OnTargetTypeChanged() {
    const std::string typeName =
        targetType ? targetType->fullName + ", " + targetType->moduleName : std::string();
    for (Item& item : items) item.targetTypeString = typeName;
    z_EditorUtils::SetDirty(*this);
}

const std::vector<const z_ComponentType*>& z_FieldValueOverriderSettings::GetTypeNamesDropdown() {
    DropdownCache& cache = engine::AppStatic<DropdownCache>::Get();
    // The optional tells a list not yet built from one that is empty, so an empty result is not
    // scanned for again. Types registered after the list is built do not appear in it.
    if (!cache.types) {
        cache.types.emplace();
        for (const z_ComponentType* type : z_ComponentTypes::All())
            if (type->members && type->members->HasOverridable()) cache.types->push_back(type);
    }
    return *cache.types;
}
