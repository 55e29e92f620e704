#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

// A member's value as code found by name reads and writes it.
using z_MemberValue = std::variant<bool, int32_t, float, std::string, engine::Vector2, engine::Vector3>;

enum class z_MemberKind : int32_t { Field = 4, Property = 16 };

// One public field or property of a component type, reachable by name.
struct z_Member {
    std::string name;
    z_MemberKind kind = z_MemberKind::Field;
    // The value type by name: "System.Boolean", "System.Int32", "System.Single", "System.String",
    // "Vector2", "Vector3", or an enumeration's name.
    std::string valueType;
    bool isEnum = false;
    // (name, value) of each value of an enumeration member, in declaration order.
    std::vector<std::pair<std::string, int32_t>> enumValues;
    // Marked as one that may be overridden.
    bool overridable = false;
    std::function<z_MemberValue(const engine::Component&)> read;
    std::function<void(engine::Component&, const z_MemberValue&)> write;  // throws on a value of another type
};

// The members a component type publishes; other names are not found.
class z_MemberTable {
public:
    explicit z_MemberTable(std::string typeName) : typeName_(std::move(typeName)) {}

    const std::string& typeName() const { return typeName_; }
    const std::vector<z_Member>& members() const { return members_; }
    const z_Member* Find(std::string_view name, z_MemberKind kind) const;
    const z_Member* FindField(std::string_view name) const { return Find(name, z_MemberKind::Field); }
    bool HasOverridable() const;

    // Publishes the field `name` of T; an enumeration lists its values.
    template <class T, class V>
    z_MemberTable& Field(std::string name, V T::*field, bool overridable = false,
                         std::vector<std::pair<std::string, int32_t>> enumValues = {}) {
        Add<V>(
            std::move(name), z_MemberKind::Field, overridable, std::move(enumValues),
            [field](const engine::Component& c) { return static_cast<const T&>(c).*field; },
            [field](engine::Component& c, V value) { static_cast<T&>(c).*field = std::move(value); });
        return *this;
    }
    // Publishes a property of T through its getter and setter.
    template <class T, class V>
    z_MemberTable& Property(std::string name, V (T::*getter)() const, void (T::*setter)(V)) {
        Add<V>(
            std::move(name), z_MemberKind::Property, false, {},
            [getter](const engine::Component& c) { return (static_cast<const T&>(c).*getter)(); },
            [setter](engine::Component& c, V value) { (static_cast<T&>(c).*setter)(std::move(value)); });
        return *this;
    }

private:
    template <class V>
    static const char* TypeNameOf() {
        if constexpr (std::is_same_v<V, bool>)
            return "System.Boolean";
        else if constexpr (std::is_same_v<V, int32_t>)
            return "System.Int32";
        else if constexpr (std::is_same_v<V, float>)
            return "System.Single";
        else if constexpr (std::is_same_v<V, std::string>)
            return "System.String";
        else if constexpr (std::is_same_v<V, engine::Vector2>)
            return "Vector2";
        else if constexpr (std::is_same_v<V, engine::Vector3>)
            return "Vector3";
        else
            return "";
    }
    template <class V, class Read, class Write>
    void Add(std::string name, z_MemberKind kind, bool overridable,
             std::vector<std::pair<std::string, int32_t>> enumValues, Read read, Write write) {
        z_Member member;
        member.name = std::move(name);
        member.kind = kind;
        member.overridable = overridable;
        if constexpr (std::is_enum_v<V>) {
            member.isEnum = true;
            member.valueType = "System.Int32";
            member.enumValues = std::move(enumValues);
            member.read = [read](const engine::Component& c) {
                return z_MemberValue(static_cast<int32_t>(read(c)));
            };
            member.write = [write](engine::Component& c, const z_MemberValue& value) {
                write(c, static_cast<V>(std::get<int32_t>(value)));
            };
        } else {
            member.valueType = TypeNameOf<V>();
            member.read = [read](const engine::Component& c) { return z_MemberValue(read(c)); };
            member.write = [write](engine::Component& c, const z_MemberValue& value) {
                write(c, std::get<V>(value));
            };
        }
        members_.push_back(std::move(member));
    }

    std::string typeName_;
    std::vector<z_Member> members_;
};

// Implemented by component types that publish members by name.
class i_PublishesMembers {
public:
    virtual const z_MemberTable& PublishedMembers() const = 0;

protected:
    ~i_PublishesMembers() = default;
};

// The table of the component's concrete type; null when it publishes none.
const z_MemberTable* MembersOf(const engine::Component* component);
