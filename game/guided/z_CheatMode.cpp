/*
 * Switches and reads the saved cheat flag through the singleton, and checks a typed code by
 * hashing it and comparing digests, so the plain code is not needed here.
 */
#include "game/guided/z_CheatMode.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.hpp"
#include "engine/serial/Sha256.hpp"

namespace Torvane::UI::Utils {
namespace {

// The cast to `unsigned char` matters: `std::tolower` is undefined for negative values, which a
// plain `char` may hold.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Compares every digit, so the time taken tells nothing of where a guess went wrong.
bool SameDigest(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Differences are gathered with OR, so one unequal digit keeps the result nonzero; "a" and "A"
    // count as equal.
    unsigned difference = 0;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned>(std::tolower(static_cast<unsigned char>(a[i])) ^
                                            std::tolower(static_cast<unsigned char>(b[i])));
    return difference == 0;
}

}  // namespace

bool z_CheatMode::IsActive() {
    z_CheatMode* cheats = Instance();
    return cheats && cheats->active.Value();
}

void z_CheatMode::SetActive(bool value) {
    z_CheatMode* cheats = Instance();
    if (!cheats) {
        engine::LogWarning("No cheat mode to switch");
        return;
    }
    cheats->active.SetValue(value);
    cheats->active.Save();
}

bool z_CheatMode::IsCorrectCode(std::string_view code) const {
    if (codeSha256.empty()) return false;
    // Only the code is lowered, not the salt: salt "Xy" with code "AbC" hashes "Xyabc".
    return SameDigest(engine::Sha256Hex(codeSalt + Lowered(code)), codeSha256);
}

}  // namespace Torvane::UI::Utils
