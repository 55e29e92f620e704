/*
 * Plays a sound on a key press and, as a separate call, reports on the preview cache by walking
 * the whole building type enum, so types without a preview are listed too.
 */
#include "game/guided/devtools/TestSounds.hpp"

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

void TestSounds::Update() {
    if (!engine::Input::GetKeyDown(key)) return;
    // Without an audio manager the key press does nothing.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAtPosition(z_SoundConst::Event::Weapons_Impact_PickAxe_pickaxe_impact,
                              transform().position());
}

std::vector<std::string> TestSounds::CheckPhantomsKeys() const {
    using Torvane::Building::Enums::BuildItemId;
    std::vector<std::string> lines;
    const auto* previews = Torvane::Building::PhantomManager::Instance();
    for (const auto& entry : engine::EnumEntries<BuildItemId>()) {
        std::string line = std::string(entry.name) + " :";
        if (previews) {
            // The line stays at the name and colon when the manager is missing, the type is not
            // cached or the cached entry is null; otherwise " True" or " False" follows.
            const auto found = previews->phantomsCache.find(entry.value);
            if (found != previews->phantomsCache.end() && found->second)
                line += found->second->isEnabled ? " True" : " False";
        }
        engine::LogInfo(line);
        // Moved only after logging, as the move gives the text away.
        lines.push_back(std::move(line));
    }
    return lines;
}
