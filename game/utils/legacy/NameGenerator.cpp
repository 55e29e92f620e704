/*
 * Draws a name from one of the two name tables, using the app's shared generator for the index.
 */
#include "game/utils/legacy/NameGenerator.hpp"

#include "engine/core/App.hpp"

namespace Torvane::Utils {

namespace {

// N is deduced from the table passed in, so the range drawn from follows the table's size.
template <size_t N>
std::string Pick(const std::array<std::string_view, N>& names) {
    return std::string(names[static_cast<size_t>(engine::SharedRandom().Range(0, static_cast<int>(N)))]);
}

}  // namespace

std::string NameGenerator::GenerateMaleName() {
    return Pick(s_maleNames);
}

std::string NameGenerator::GenerateFemaleName() {
    return Pick(s_femaleNames);
}

}  // namespace Torvane::Utils
