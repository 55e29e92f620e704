#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/utils/members/z_ComponentTypes.hpp"
#include "game/utils/members/z_MemberTable.hpp"

// A data asset with values to lay over the members of one component type.
class z_FieldValueOverriderSettings : public engine::Object {
public:
    // One member assignment; the value field that counts follows the member's value type.
    struct Item {
        std::string targetTypeString;
        z_MemberKind memberType = z_MemberKind::Field;
        // "System.Int32", "System.Single", "System.Boolean", "System.String", "Vector2" or
        // "Vector3", optionally followed by ", " and a code module.
        std::string fieldTypeString;
        std::string name;
        std::string valueString;
        int32_t valueInt = 0;
        float valueFloat = 0.0f;
        bool valueBool = false;
        engine::Vector2 valueVector2{0.0f};
        engine::Vector3 valueVector3{0.0f};

        // The value type named by `fieldTypeString`; empty when the name does not resolve.
        std::string fieldType() const;
        // Throws std::invalid_argument "Does no support type <fieldTypeString>" for other types.
        z_MemberValue value() const;
    };

    explicit z_FieldValueOverriderSettings(std::string name = {}) : engine::Object(std::move(name)) {}

    const z_ComponentType* targetType = nullptr;
    std::vector<Item> items;

    // Editor operations.
    void AddItem();
    void OnTargetTypeChanged();
    // The registered types with at least one member marked overridable, built once.
    static const std::vector<const z_ComponentType*>& GetTypeNamesDropdown();
};
