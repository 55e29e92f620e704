/*
 * Keeps the local player's PvP profile, read from the save store on first use and then shared by
 * reference. A finished match goes through OnFinishPvPMatch, which adds up the counters, reports
 * scores to the game services and passes the experience on to AddProgressionPathXP; that step
 * saves the profile and then publishes it as room player properties. GetLevelAndXP and GetMedals
 * read those properties back from a room player, so published and read names have to agree. Level
 * questions are answered by a PvPProgression built from Stages.
 */
#include "game/pvp/PvPProfileController.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/DamagedFiles.hpp"
#include "engine/storage/DeviceFolder.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/pvp/profile/PvPProgression.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace {

using Kestrix::Utils::LeaderboardType;
using Torvane::z_SaveStore;

// Sets the unreadable file's copy aside before a later Save writes under the same key. Exceptions
// stop here and end in the log, so a failed copy does not keep the player from starting.
void KeepDamagedProfile() {
    std::string error;
    bool kept = false;
    try {
        const std::string& data = engine::App::Current().application().persistentDataPath;
        kept = engine::files::KeepDamagedCopy(z_SaveStore::FileOf(PvPProfileController::PVP_PROFILE_KEY),
                                              engine::DeviceFolderOf(data), "pvp_profile", &error)
                   .has_value();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!kept) engine::LogError("The damaged PvP profile is left as it is: " + error);
}

// A missing save is a normal first start and gives a default profile without a warning. An
// existing save that is empty or does not parse is treated as damaged.
PvPProfile ReadProfile() {
    PvPProfile profile;
    if (!z_SaveStore::Exists(PvPProfileController::PVP_PROFILE_KEY)) return profile;
    const std::string text = z_SaveStore::TryLoadText(PvPProfileController::PVP_PROFILE_KEY).value_or("");
    std::string error;
    if (text.empty() || !engine::DeserializeRecord(text, profile, &error)) {
        engine::LogWarning("The PvP profile is unreadable; a new one starts: " + error);
        KeepDamagedProfile();
        // A new object is returned because the failed parse may have filled part of the local one.
        return PvPProfile{};
    }
    return profile;
}

// Null stands for a missing property as well as for one of another type, so callers need a single
// test.
const int32_t* IntProperty(const engine::RoomPlayer& player, PvPProfileProperty key) {
    const auto found = player.customProperties.find(std::string(engine::EnumName(key)));
    return found == player.customProperties.end() ? nullptr : found->second.As<int32_t>();
}

std::optional<LeaderboardType> WinsBoard(PvPMode mode) {
    switch (mode) {
        case PvPMode::DM:
            return LeaderboardType::PvPDMWins;
        case PvPMode::TDM:
            return LeaderboardType::PvPTDMWins;
        case PvPMode::CTF:
            return LeaderboardType::PvPCTFWins;
        case PvPMode::FreeMode:
            return LeaderboardType::PvPFreeModeWins;
    }
    return std::nullopt;
}

// Returns a reference so that the caller can raise the counter in place. A mode outside the four
// cases counts as DM here, whereas WinsBoard gives such a mode no leaderboard.
int32_t& WinsOf(PvPProfile& profile, PvPMode mode) {
    switch (mode) {
        case PvPMode::TDM:
            return profile.TDMWins;
        case PvPMode::CTF:
            return profile.CTFWins;
        case PvPMode::FreeMode:
            return profile.FreeModeWins;
        case PvPMode::DM:
            break;
    }
    return profile.DMWins;
}

// -1 means "use the profile's own experience"; any other number, zero included, is taken as it
// stands.
int32_t ExperienceOf(const PvPProfile& profile, int32_t experience) {
    return experience == -1 ? profile.ProgressionPathCurrentXP : experience;
}

}  // namespace

// The file is read at most once per controller; later calls hand out the same object, so changes
// made through the reference are what Save writes.
PvPProfile& PvPProfileController::GetProfile() {
    if (!profile_) profile_ = ReadProfile();
    return *profile_;
}

// A store error is logged and not passed on, so the match flow continues with the profile in
// memory.
void PvPProfileController::Save() {
    try {
        z_SaveStore::Save(engine::SerializeRecord(GetProfile()), PVP_PROFILE_KEY);
    } catch (const Torvane::z_SaveStoreError& error) {
        engine::LogError(std::string("The PvP profile could not be saved: ") + error.what());
    }
}

// The names written here must match the PvPProfileProperty enumerators, whose text IntProperty
// uses as the key on the reading side.
void PvPProfileController::SetPvPProfile() {
    const PvPProfile& profile = GetProfile();
    const auto value = [](int32_t number) { return engine::NetValue(number); };
    engine::RoomService::Get().SetLocalPlayerProperties({
        {"Level", value(GetProgressionPathCurrentLevel(profile))},
        {"XP", value(profile.ProgressionPathCurrentXP)},
        {"Kills", value(profile.Kills)},
        {"DMWins", value(profile.DMWins)},
        {"TDMWins", value(profile.TDMWins)},
        {"CTFWins", value(profile.CTFWins)},
        {"FreeModeWins", value(profile.FreeModeWins)},
        {"MVP", value(profile.MVP)},
    });
}

// Level and experience count only as a pair: if either is missing, both are reported as zero.
std::pair<int32_t, int32_t> PvPProfileController::GetLevelAndXP(const engine::RoomPlayer& player) {
    const int32_t* level = IntProperty(player, PvPProfileProperty::Level);
    const int32_t* experience = IntProperty(player, PvPProfileProperty::XP);
    if (!level || !experience) return {0, 0};
    return {*level, *experience};
}

// One missing value empties the whole set, so a player whose profile has not arrived shows no
// half-filled medals.
PvPMedals PvPProfileController::GetMedals(const engine::RoomPlayer& player) {
    const int32_t* kills = IntProperty(player, PvPProfileProperty::Kills);
    const int32_t* dm = IntProperty(player, PvPProfileProperty::DMWins);
    const int32_t* tdm = IntProperty(player, PvPProfileProperty::TDMWins);
    const int32_t* ctf = IntProperty(player, PvPProfileProperty::CTFWins);
    const int32_t* free = IntProperty(player, PvPProfileProperty::FreeModeWins);
    const int32_t* mvp = IntProperty(player, PvPProfileProperty::MVP);
    if (!kills || !dm || !tdm || !ctf || !free || !mvp) return {};
    return {*kills, *dm, *tdm, *ctf, *free, *mvp};
}

// The last entry that fits wins, so Icons must be sorted by rising level. With entries for 1, 5
// and 10, level 7 passes the first two and gets the icon of 5; a level below the first entry gets
// an empty name.
std::string PvPProfileController::GetLevelIcon(int32_t level) const {
    std::string icon;
    for (const PvPLevelIcon& entry : Icons)
        if (entry.Level <= level) icon = entry.Icon;
    return icon;
}

void PvPProfileController::OnFinishPvPMatch(PvPProfile& profile, PvPMode mode, bool won,
                                            const MatchPlayerInfo& record, bool isMVP) {
    profile.Kills += record.Kills;
    profile.Deaths += record.Deaths;
    profile.Flags += record.CapturedFlags;
    profile.DamageDone += record.DamageDone;
    profile.DamageTaken += record.DamageTaken;
    GameServicesManager* services = GameServicesManager::Instance();
    if (won) {
        // The counter is raised before it is reported, since the leaderboard receives the new
        // total and not the single win.
        int32_t& wins = WinsOf(profile, mode);
        ++wins;
        if (const auto board = WinsBoard(mode); board && services) services->UpdateScore(*board, wins);
    }
    if (isMVP) ++profile.MVP;
    if (record.Kills > 0 && services) services->UpdateScore(LeaderboardType::PvPKills, profile.Kills);
    if (services) services->OnFinishMatch(record, mode, won);
    // Experience comes last because saving and publishing happen inside that call, and the totals
    // above have to be in place by then.
    AddProgressionPathXP(profile, MatchExperience(won, isMVP));
}

// The profile passed in has to be the one GetProfile returns, as Save and SetPvPProfile work on
// that object and not on the parameter.
void PvPProfileController::AddProgressionPathXP(PvPProfile& profile, int32_t amount) {
    if (amount == 0) return;
    // The first match is recognised by a last experience below 1, so this test must come before
    // the field is updated further down.
    if (profile.ProgressionPathLastXP < 1) ZudiDuveziviz::ReportPvPFirstMatch();
    const int32_t before = GetProgressionPathCurrentLevel(profile);
    profile.ProgressionPathCurrentXP += amount;
    const int32_t after = GetProgressionPathCurrentLevel(profile);
    // Only the level reached is reported: a gain that lifts the player from 2 to 4 sends 4 once
    // and nothing for 3.
    if (after != before) ZudiDuveziviz::ReportPvPPlayerGotProfileLevel(after);
    // Holds the highest experience so far. If 100 drops by 30, the current value is 70 while this
    // stays at 100.
    profile.ProgressionPathLastXP = std::max(profile.ProgressionPathLastXP, profile.ProgressionPathCurrentXP);
    Save();
    SetPvPProfile();
}

// Passing an experience other than -1 asks for the level at that amount without touching the
// profile; the next-level and stage queries work the same way.
int32_t PvPProfileController::GetProgressionPathCurrentLevel(const PvPProfile& profile,
                                                             int32_t experience) const {
    return PvPProgression(Stages).CurrentLevel(ExperienceOf(profile, experience));
}

int32_t PvPProfileController::GetProgressionPathNextLevel(const PvPProfile& profile,
                                                          int32_t experience) const {
    return PvPProgression(Stages).NextLevel(ExperienceOf(profile, experience));
}

const PvPProgressionStage* PvPProfileController::GetProgressionStage(int32_t level) const {
    return PvPProgression(Stages).Stage(level);
}

int32_t PvPProfileController::GetProgressionPathCurrentStageXP(const PvPProfile& profile,
                                                               int32_t experience) const {
    return PvPProgression(Stages).CurrentStageXP(ExperienceOf(profile, experience));
}

int32_t PvPProfileController::GetProgressionPathNextStageXP(const PvPProfile& profile,
                                                            int32_t experience) const {
    return PvPProgression(Stages).NextStageXP(ExperienceOf(profile, experience));
}

float PvPProfileController::GetProgressionPathPercent(const PvPProfile& profile, float experience) const {
    // The float form of the "use the profile" mark: -1 falls under the -0.5 limit without an exact
    // comparison, while 0 is a real value and is used as given.
    const float used =
        experience <= -0.5f ? static_cast<float>(profile.ProgressionPathCurrentXP) : experience;
    return PvPProgression(Stages).Percent(used);
}
