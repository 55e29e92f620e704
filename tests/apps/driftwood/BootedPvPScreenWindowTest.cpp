// The PvP screen in the booted game's window: the main menu's PvP button opens it with the promo of
// the first visit, a click on the promo's button takes it away, and the Escape key closes the
// screen back to the main menu.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/SceneObject.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/views/PvPPlayerProfile.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"

namespace {

using namespace booted_window;

class BootedPvPScreenWindowTest : public BootedWindowFixture {};

TEST_F(BootedPvPScreenWindowTest, ThePromoShowsOnTheFirstVisitAndEscapeClosesTheScreen) {
    ASSERT_TRUE(MenuOpen());
    engine::Transform* pvpButton = Ui().MainMenuWindow->transform().Find("Buttons/PvPButton");
    ASSERT_NE(pvpButton, nullptr);
    Click(pvpButton->gameObject());
    Frames(3);
    PvPManagerUI* screen = PvPManagerUI::Instance();
    ASSERT_NE(screen, nullptr) << "the PvP button opens the screen";
    ASSERT_TRUE(IsOpen(screen->PromoPopup)) << "the first visit shows the promo";

    for (const char* path : {"MainCanvas/TextChatButton", "MainCanvas/Title"}) {
        engine::Transform* part = screen->transform().Find(path);
        ASSERT_NE(part, nullptr) << path;
        const PixelBox box = BoxOf(part->gameObject());
        EXPECT_TRUE(box.y0 > 0 && box.y1 < kHeight) << path << " lies inside the window";
    }

    engine::Transform* toBattle = screen->PromoPopup->transform().Find("ToBatle");
    ASSERT_NE(toBattle, nullptr);
    Frames(20);  // the popup's show animation
    Click(toBattle->gameObject());
    EXPECT_FALSE(IsOpen(PvPManagerUI::Instance()->PromoPopup));

    Key(SDLK_ESCAPE, true);
    Key(SDLK_ESCAPE, false);
    Frames(3);
    EXPECT_EQ(PvPManagerUI::Instance(), nullptr) << "the back key closes the screen";
    EXPECT_TRUE(MenuOpen());
}

}  // namespace
