/*
 * Fills the game services facade from two JSON lists and then attaches the platform manager. A
 * list that cannot be read ends up empty, so the rest of the setup still goes ahead.
 */
#include "content/online/SocialContent.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentFolder.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/social/SimpleSocialManagers.hpp"

namespace content {
namespace {

template <class T>
std::vector<T> ReadRecords(const std::string& name) {
    const std::filesystem::path file = ContentFolder(engine::App::Current()) / "data" / "social" / name;
    const auto text = engine::files::ReadAllText(file);
    std::vector<T> records;
    std::string error;
    // A missing file leaves `error` empty, so the log names just the path; a failed parse adds its
    // reason. If reading succeeds but `error` holds text, the records are kept and the text
    // becomes a warning.
    if (!text || !engine::DeserializeRecord(*text, records, &error)) {
        engine::LogError("Game services: cannot read " + file.string() + (error.empty() ? "" : ": " + error));
        return {};
    }
    if (!error.empty()) engine::LogWarning("Game services: " + file.string() + ": " + error);
    return records;
}

}  // namespace

void SetUpGameServices(Kestrix::Utils::GameServicesManager& services) {
    services.achievementSet._achievements = ReadRecords<Kestrix::Utils::AchievementData>("achievements.json");
    services.leaderboardSet._leaderboards = ReadRecords<Kestrix::Utils::LeaderboardData>("leaderboards.json");
    services.gameObject().AddComponent<Kestrix::Utils::UnsupportedSocialManager>();
}

}  // namespace content
