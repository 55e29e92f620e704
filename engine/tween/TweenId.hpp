#pragma once

#include <string>
#include <variant>

namespace engine {

class Object;

// What a tween is known by: a text, an object, or nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : value_(std::move(text)) {}
    TweenId(const char* text) : value_(std::string(text)) {}
    TweenId(const Object* object) : value_(static_cast<const void*>(object)) {}
    TweenId(const Object& object) : TweenId(&object) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::string, const void*> value_;
};

}  // namespace engine
