#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

// A room player named in a message; the receiver resolves it against its room.
struct PlayerRef {
    int32_t actorNumber = 0;
    bool operator==(const PlayerRef&) const = default;
};

// A value of a registered custom type: its one-byte code and the typed value.
struct CustomValue {
    uint8_t code = 0;
    std::any value;
};

class NetValue;
using ObjectArray = std::vector<NetValue>;
using Bytes = std::vector<uint8_t>;

// One value of the types the room service carries in calls, events, streams and properties.
class NetValue {
public:
    using Storage =
        std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string,
                     Bytes, std::vector<int16_t>, std::vector<int32_t>, std::vector<std::string>,
                     std::vector<Vector2>, ObjectArray, Vector2, Vector3, Quaternion, PlayerRef, CustomValue>;

    NetValue() = default;
    NetValue(std::nullptr_t) {}
    NetValue(bool v) : storage_(v) {}
    NetValue(uint8_t v) : storage_(v) {}
    NetValue(int16_t v) : storage_(v) {}
    NetValue(int32_t v) : storage_(v) {}
    NetValue(int64_t v) : storage_(v) {}
    NetValue(float v) : storage_(v) {}
    NetValue(double v) : storage_(v) {}
    NetValue(std::string v) : storage_(std::move(v)) {}
    NetValue(const char* v) : storage_(std::string(v)) {}
    NetValue(Bytes v) : storage_(std::move(v)) {}
    NetValue(std::vector<int16_t> v) : storage_(std::move(v)) {}
    NetValue(std::vector<int32_t> v) : storage_(std::move(v)) {}
    NetValue(std::vector<std::string> v) : storage_(std::move(v)) {}
    NetValue(std::vector<Vector2> v) : storage_(std::move(v)) {}
    NetValue(ObjectArray v) : storage_(std::move(v)) {}
    NetValue(Vector2 v) : storage_(v) {}
    NetValue(Vector3 v) : storage_(v) {}
    NetValue(Quaternion v) : storage_(v) {}
    NetValue(PlayerRef v) : storage_(v) {}
    NetValue(CustomValue v) : storage_(std::move(v)) {}
    // Enumerations travel as their 32-bit integer value.
    template <class E>
    requires std::is_enum_v<E>
    static NetValue FromEnum(E value) { return NetValue(static_cast<int32_t>(value)); }
    // A value of a registered custom type (see CustomTypeRegistry).
    template <class T>
    static NetValue Custom(uint8_t code, T value) {
        return NetValue(CustomValue{code, std::any(std::move(value))});
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(storage_);
    }
    // The value when it holds a T, else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }
    // A custom value of code `code` holding a T, else null.
    template <class T>
    const T* AsCustom(uint8_t code) const {
        const auto* custom = As<CustomValue>();
        return custom && custom->code == code ? std::any_cast<T>(&custom->value) : nullptr;
    }
    const Storage& storage() const { return storage_; }
    size_t index() const { return storage_.index(); }

    // Readable form for logs: 42, "text", (1, 2, 3), [a, b], #actor 3, custom 67.
    std::string ToString() const;

private:
    Storage storage_;
};

// Room and player custom properties, by key. Setting a key to null removes it.
using Properties = std::map<std::string, NetValue>;

// "{key=value, ...}" for logs.
std::string ToString(const Properties& properties);
std::string ToString(const ObjectArray& values);

}  // namespace engine
