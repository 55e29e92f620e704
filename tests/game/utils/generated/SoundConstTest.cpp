/*
 * Recomputes sound event and parameter ids from their paths and compares them with the generated
 * constants.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundIds.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

TEST(SoundConstTest, IdsAreThoseTheSoundLayerDerivesFromThePaths) {
    EXPECT_EQ(z_SoundConst::Event::Character_Player_pl_heartbeat,
              engine::EventIdFromPath("event:/Character/Player/pl_heartbeat"));
    EXPECT_EQ(z_SoundConst::Event::UI_ui_click, engine::EventIdFromPath("event:/UI/ui_click"));
    // Slashes become underscores in the constant's name, and Throwing_Axe already has one, so the
    // path cannot be rebuilt from the name.
    EXPECT_EQ(z_SoundConst::Event::PVP_Weapons_Throwing_Axe_wp_axe_throw,
              engine::EventIdFromPath("event:/PVP/Weapons/Throwing_Axe/wp_axe_throw"));
    EXPECT_EQ(z_SoundConst::Event::buy, engine::EventIdFromPath("event:/buy"));
    // A parameter id depends on its event's path too; the double underscore separates the two.
    EXPECT_EQ(z_SoundConst::Parameter::Character_Player_pl_heartbeat__pl_Health,
              engine::ParameterIdFromName("event:/Character/Player/pl_heartbeat", "pl_Health"));
    EXPECT_NE(z_SoundConst::Parameter::Ambience_emb_weather__wt_WIND,
              z_SoundConst::Parameter::Ambience_emb_weather__wt_RAIN);
}

}  // namespace
