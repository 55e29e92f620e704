/*
 * Supplies a generated default name and a callback runner that skips an empty std::function, which
 * would throw std::bad_function_call if called.
 */
#include "game/modules/social/ISocialManager.hpp"

#include "game/utils/legacy/NameGenerator.hpp"

namespace Kestrix::Utils {

std::string SocialManagerBase::GetDefaultName(bool male) {
    return male ? Torvane::Utils::NameGenerator::GenerateMaleName()
                : Torvane::Utils::NameGenerator::GenerateFemaleName();
}

void Report(const AchievementCallback& callback) {
    if (callback) callback();
}

}  // namespace Kestrix::Utils
