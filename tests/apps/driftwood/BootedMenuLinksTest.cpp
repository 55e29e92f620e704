/*
 * Checks the version text on the main menu, then presses each link button with the URL opener
 * replaced by one that records. It also checks that the pause window has its unstuck button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/layout/BuildVersion.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

// The booted game at its main menu, headless, on a local network.
class BootedMenuLinksTest : public booted_test::BootedGameTest {};

TEST_F(BootedMenuLinksTest, TheMenuShowsTheVersionAndItsLinkButtonsOpenWebAddresses) {
    ASSERT_NE(BuildVersion::Instance(), nullptr);
    EXPECT_EQ(BuildVersion::Instance()->text->text(), "V" + app().application().version + "\nW");

    std::vector<std::string> opened;
    // The recorder holds a reference to the local vector, so it is valid only for as long as this
    // test runs. With it in place the clicks do not open a browser.
    app().application().openURL = [&opened](const std::string& url) { opened.push_back(url); };
    engine::Transform* links = Ui().MainMenuWindow->transform().Find("Links");
    ASSERT_NE(links, nullptr);
    for (const char* name : {"CommunityButton", "SupportButton", "GamePageButton"}) {
        engine::Transform* button = links->Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->gameObject().GetComponent<engine::ui::Button>()->onClick().Raise();
    }
    ASSERT_EQ(opened.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the address begins with the prefix.
    for (const std::string& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_NE(Ui().PauseWindow->transform().Find("UnstuckButton"), nullptr);
    EXPECT_EQ(Problems(), "");
}

}  // namespace
