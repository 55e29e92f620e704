/*
 * Checks that a player's head scale follows the settings event while the listener is enabled and
 * that a replica's scale follows the value streamed by its owner.
 */
#include <gtest/gtest.h>

#include "engine/net/ViewStream.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/player/camera/BigHeadListener.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using BigHeadListenerTest = PlayerTestWorld;

TEST_F(BigHeadListenerTest, RemotePlayersShowTheirOwnersChoiceWhateverTheLocalSetting) {
    BigHeadListener& owner = *player_.GetComponentInChildren<BigHeadListener>(true);
    BigHeadListener& replica = *MakeOtherPlayer().GetComponentInChildren<BigHeadListener>(true);
    const struct {
        bool ownersChoice;
        bool localSetting;
    } cases[]{{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownersChoice);
        owner.UpdateHeadScale(c.ownersChoice);
        // The replica is first given the local setting, which differs from the owner's choice in
        // two of the cases, so the value read afterwards has to override it.
        replica.UpdateHeadScale(c.localSetting);
        engine::ViewStream written = engine::ViewStream::ForWriting();
        owner.OnSerializeView(written, {});
        // The written values go straight into a reading stream, so what the owner writes and what
        // the replica reads must agree in order and type.
        engine::ViewStream read = engine::ViewStream::ForReading(written.values());
        replica.OnSerializeView(read, {});
        EXPECT_EQ(replica._active, c.ownersChoice);
        EXPECT_FLOAT_EQ(replica._headTransform->localScale().x, c.ownersChoice ? 2.5f : 1.0f);
    }
}

TEST_F(BigHeadListenerTest, TheSettingsEventScalesTheHeadWhileEnabled) {
    BigHeadListener& head = *player_.GetComponentInChildren<BigHeadListener>(true);
    SettingsWindow::BigHeadChanged().Raise(true);
    EXPECT_FLOAT_EQ(head._headTransform->localScale().y, 2.5f);
    // The head was enlarged before this, so an event that still got through would set _active to
    // false.
    head.SetEnabled(false);
    SettingsWindow::BigHeadChanged().Raise(false);
    EXPECT_TRUE(head._active) << "a disabled listener no longer follows the setting";
}

}  // namespace
}  // namespace player_test
