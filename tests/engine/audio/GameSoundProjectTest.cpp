/*
 * Checks the game's sound project as a whole: it has no reported problems, and its events get
 * distinct ids and table names. Registration has to come before the lookups, which go through the
 * SoundSystem.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "tests/support/TestApp.hpp"

namespace {

// The generated table names each event by its folders and name joined with underscores.
std::string FieldName(std::string path) {
    // "event:/Character/Player/pl_heartbeat" becomes "Character_Player_pl_heartbeat".
    path.erase(0, std::string("event:/").size());
    for (char& c : path)
        if (c == '/') c = '_';
    return path;
}

class GameSoundProjectTest : public testing_support::AppTest {};

TEST_F(GameSoundProjectTest, LoadsWithDistinctIdsAndTableNames) {
    const engine::SoundProject& project = content::GameSoundProject();
    EXPECT_TRUE(project.Problems().empty());
    content::RegisterSoundProject(app());

    std::set<engine::Guid> ids;
    std::set<std::string> fields;
    for (const engine::SoundEventDeclaration& event : project.events) {
        ids.insert(engine::SoundSystem::Get().LookupId(event.path));
        fields.insert(FieldName(event.path));
    }
    // Sets drop duplicates, so a clash would lower a count. Paths such as "a/b_c" and "a_b/c"
    // would clash as table names though they differ. Adding or removing an event means changing
    // both numbers.
    EXPECT_EQ(ids.size(), 162u);
    EXPECT_EQ(fields.size(), 162u);
    for (const char* field : {"UI_ui_click", "Character_Player_pl_heartbeat", "Ambience_emb_weather", "buy",
                              "PVP_Weapons_Throwing_Axe_wp_axe_impact", "Character_Items_pl_furnace"})
        EXPECT_TRUE(fields.contains(field)) << field;

    engine::EventInstance heart =
        engine::SoundSystem::Get().CreateInstance("event:/Character/Player/pl_heartbeat");
    // Nothing has set the parameter yet, so this reads its declared default.
    EXPECT_FLOAT_EQ(heart.GetParameter("pl_Health"), 100.0f);
    EXPECT_TRUE(engine::SoundSystem::Get().GetBus(content::kEffectsBus).isValid());
}

}  // namespace
