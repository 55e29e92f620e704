#pragma once

#include <string>

#include "engine/serial/Json.hpp"

namespace engine::services {

// Changes to the player's profile at the analytics service, applied in the order given.
class UserProfile {
public:
    UserProfile& AddToCounter(const std::string& name, double delta);
    UserProfile& SetNumber(const std::string& name, double value);
    UserProfile& SetBool(const std::string& name, bool value);

    // {name: {"add": delta}} for a counter, {name: {"set": value}} for a number or a boolean.
    const Json& attributes() const { return attributes_; }

private:
    Json attributes_ = Json::object();
};

}  // namespace engine::services
