/*
 * Writes a colour as a JSON object of four numbers and reads it back, both driven by one channel
 * table so that names and fields stay paired.
 */
#include <array>
#include <optional>
#include <string>

#include "engine/serial/Record.hpp"

namespace engine {

namespace {

struct Channel {
    const char* name;
    float Color::*value;
};
// In written order.
constexpr std::array<Channel, 4> kChannels{
    {{"a", &Color::a}, {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}}};

}  // namespace

Json DriftwoodToJson(const Color& color) {
    Json object = Json::object();
    for (const Channel& channel : kChannels) object[channel.name] = JsonFloat(color.*channel.value);
    return object;
}

bool DriftwoodReadJson(const Json& json, Color& out, JsonProblems& problems) {
    if (json.is_null()) {
        // Null counts as a default colour and not as a problem.
        out = Color{};
        return true;
    }
    if (!json.is_object()) {
        problems.push_back("a colour is an object with the members a, r, g and b");
        return false;
    }
    // Filled apart from `out`, which therefore keeps its old value when a later channel fails.
    Color color;
    for (const Channel& channel : kChannels) {
        const auto member = json.find(channel.name);
        // The end test must come first, since a missing member has nothing to dereference; a
        // member of another type ends up as an empty number too.
        const std::optional<double> number =
            member != json.end() && member->is_number() ? ReadJsonFloating(*member) : std::nullopt;
        if (!number) {
            problems.push_back(std::string("the colour member \"") + channel.name +
                               "\" is missing or no number");
            return false;
        }
        color.*channel.value = NarrowToFloat(*number);
    }
    out = color;
    return true;
}

}  // namespace engine
