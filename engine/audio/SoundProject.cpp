/*
 * Checks a sound project's declarations before they are used and reports each problem as text
 * instead of stopping at the first. Buses are checked first, in order, gathering the accepted
 * paths; the events are then checked against that set. An empty result means that later lookups of
 * a bus or its parent by path can succeed.
 */
#include "engine/audio/SoundProject.hpp"

#include <set>
#include <string_view>

namespace engine {
namespace {

// substr clamps to the text's length, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

void CheckEvent(const SoundEventDeclaration& event, const std::set<std::string, std::less<>>& buses,
                std::vector<std::string>& problems) {
    const std::string where = "event '" + event.path + "'";
    // "event:/" is 7 characters long, so that size means no name follows it.
    if (!StartsWith(event.path, "event:/") || event.path.size() == 7)
        problems.push_back(where + ": an event path starts with \"event:/\" and names the event");
    if (event.lengthMs < 0 || event.fadeOutMs < 0)
        problems.push_back(where + ": negative length or fade-out");
    // The playing position of a loop wraps by its length, which therefore cannot be 0.
    if (event.loop && event.lengthMs == 0) problems.push_back(where + ": a loop needs a length");
    if (event.volume < 0.0f) problems.push_back(where + ": negative volume");
    if (!buses.contains(event.bus)) problems.push_back(where + ": unknown bus '" + event.bus + "'");
    std::set<std::string, std::less<>> names;
    for (const SoundParameterDeclaration& p : event.parameters) {
        if (!names.insert(p.name).second)
            problems.push_back(where + ": duplicate parameter '" + p.name + "'");
        // With a range of 0 to 1 a default of 1 passes and 1.5 is reported; an inverted range is
        // reported by the same message.
        if (p.minimum > p.maximum || p.defaultValue < p.minimum || p.defaultValue > p.maximum)
            problems.push_back(where + ": parameter '" + p.name + "' has a default outside its range");
        if (p.seekSpeed < 0.0f)
            problems.push_back(where + ": parameter '" + p.name + "' has a negative seek speed");
    }
}

}  // namespace

// "bus:/A/B" gives "bus:/A". "bus:/A" is cut to "bus:", 4 characters, which stands for the master
// bus.
std::string ParentBusPath(const std::string& busPath) {
    const size_t slash = busPath.find_last_of('/');
    const std::string parent = busPath.substr(0, slash);
    return parent.size() <= 4 ? std::string(kMasterBusPath) : parent;
}

std::vector<std::string> SoundProject::Problems() const {
    std::vector<std::string> problems;
    std::set<std::string, std::less<>> busPaths{kMasterBusPath};
    for (const std::string& bus : buses) {
        // The master bus is in the set from the start, so declaring "bus:/" itself is refused
        // here. A bus enters the set only when it passes all three tests, so the children of a
        // refused bus are reported too.
        if (!StartsWith(bus, kMasterBusPath) || bus.size() == 5 || bus.back() == '/')
            problems.push_back("bus '" + bus + "': a bus path is \"bus:/\" followed by its name");
        else if (!busPaths.contains(ParentBusPath(bus)))
            problems.push_back("bus '" + bus + "': its parent bus is not declared before it");
        else if (!busPaths.insert(bus).second)
            problems.push_back("bus '" + bus + "' is declared twice");
    }
    std::set<std::string, std::less<>> paths;
    for (const SoundEventDeclaration& event : events) {
        if (!paths.insert(event.path).second)
            problems.push_back("event '" + event.path + "' is declared twice");
        CheckEvent(event, busPaths, problems);
    }
    return problems;
}

}  // namespace engine
