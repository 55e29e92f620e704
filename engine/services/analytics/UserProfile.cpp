/*
 * Records each change as a one-key object, "add" or "set", under the attribute's name, replacing
 * any entry already there, and returns the profile for chaining.
 */
#include "engine/services/analytics/UserProfile.hpp"

namespace engine::services {

UserProfile& UserProfile::AddToCounter(const std::string& name, double delta) {
    attributes_[name] = Json{{"add", delta}};
    return *this;
}

UserProfile& UserProfile::SetNumber(const std::string& name, double value) {
    attributes_[name] = Json{{"set", value}};
    return *this;
}

UserProfile& UserProfile::SetBool(const std::string& name, bool value) {
    attributes_[name] = Json{{"set", value}};
    return *this;
}

}  // namespace engine::services
