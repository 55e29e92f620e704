/*
 * Measures the booted game's interface at three desktop resolutions and reports what does not fit
 * as readable lines. LayoutFaults walks the object trees it is given, checks each text and control
 * by itself, then compares the remaining blocks in pairs for overlap. The fixture sets each
 * resolution, lets the canvases settle and gathers the faults into one report. Tests compare that
 * report with an empty string, so a failure prints the whole list at once. The key detector has
 * its own table test, which needs no game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/MobileButton.hpp"
#include "game/ui/guided/QuestWindows.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

constexpr float kSlack = 1.0f;  // pixels of rounding allowed at every edge

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kScreens[] = {{1024, 768}, {1280, 720}, {1920, 1080}};

// A rectangle on the screen, in pixels from the bottom left.
struct Box {
    // Of keeps x0 <= x1 and y0 <= y1, and the comparisons below depend on that order.
    float x0, y0, x1, y1;

    static Box Of(const engine::SceneObject& object) {
        const auto corners = engine::ui::RectOf(object.transform()).GetWorldCorners();
        Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        // Taking the extremes of all the corners gives the upright bounding box, so a rotated or
        // mirrored rectangle is still measured correctly in order.
        for (const auto& c : corners) {
            box.x0 = std::min(box.x0, c.x);
            box.y0 = std::min(box.y0, c.y);
            box.x1 = std::max(box.x1, c.x);
            box.y1 = std::max(box.y1, c.y);
        }
        return box;
    }
    bool Inside(const Box& outer) const {
        // Each edge may pass the outer one by one pixel: against a screen 1280 wide, a right edge
        // at 1280.8 is inside and one at 1281.5 is not.
        return x0 >= outer.x0 - kSlack && y0 >= outer.y0 - kSlack && x1 <= outer.x1 + kSlack &&
               y1 <= outer.y1 + kSlack;
    }
    bool Overlaps(const Box& other) const {
        // The shared width and the shared height must both exceed one pixel. Spans 0 to 100 and
        // 99.5 to 200 share only 0.5 and count as neighbours, while 0 to 100 and 98 to 200 share 2
        // and overlap if the other axis does too. Boxes that are apart give a negative number.
        return std::min(x1, other.x1) - std::max(x0, other.x0) > kSlack &&
               std::min(y1, other.y1) - std::max(y0, other.y0) > kSlack;
    }
    std::string Describe() const {
        // The casts drop the fraction, so 1281.5 is printed as 1281.
        return "[" + std::to_string(static_cast<int>(x0)) + "," + std::to_string(static_cast<int>(y0)) +
               " - " + std::to_string(static_cast<int>(x1)) + "," + std::to_string(static_cast<int>(y1)) +
               "]";
    }
};

std::string PathOf(const engine::SceneObject& object) {
    // Parents are put in front while climbing, which gives the path from the root down, as in
    // "Menu/Buttons/Play".
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// What a player presses: an interactable selectable or an on-screen button.
bool IsControl(const engine::SceneObject& object) {
    // An object can carry several selectables, and one that is enabled and interactable is enough.
    // A MobileButton counts by its presence alone.
    for (const auto* selectable : object.GetComponents<engine::ui::Selectable>())
        if (selectable->enabled() && selectable->interactable()) return true;
    return object.GetComponent<MobileButton>() != nullptr;
}

// A scroll view's rows run past its viewport, which clips them.
bool Scrolled(const engine::SceneObject& object) {
    // Starts at the parent, so the scroll view object itself is still checked and only what lies
    // below it is exempt.
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<engine::ui::ScrollRect>()) return true;
    return false;
}

const engine::ui::Text* ShownText(const engine::SceneObject& object) {
    const auto* text = object.GetComponent<engine::ui::Text>();
    // A disabled or empty text draws nothing, so it is treated like no text at all.
    return text && text->enabled() && !text->shownText().empty() ? text : nullptr;
}

bool UnderControl(const engine::SceneObject& object) {
    // The object itself is not considered, which keeps a button from counting as lying under a
    // control because of its own Selectable.
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (IsControl(t->gameObject())) return true;
    return false;
}

// The nearest object above that draws a backdrop: the panel or button the object sits on.
const engine::SceneObject* PanelAbove(const engine::SceneObject& object) {
    // The search begins at the parent because an object's own image is not the panel it has to fit
    // in. Images that are disabled or fully transparent are passed over, since the player sees no
    // edge there.
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        const auto* image = t->gameObject().GetComponent<engine::ui::Image>();
        if (image && image->enabled() && image->color().a > 0.0f) return &t->gameObject();
    }
    return nullptr;
}

// Text that reads like an identifier or a table key rather than words: "InventoryMenu",
// "LevelProgressBar.Title", "Settings/Sound/Title".
bool LooksLikeKey(const std::string& text) {
    // The character functions of the C library are undefined for negative values, which the bytes
    // of non-ASCII text can be when char is signed.
    const auto at = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Short strings such as "x2" and anything with a space are taken as words before the other
    // rules are tried.
    if (text.size() < 4 ||
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        return false;
    // A slash or underscore joins a key anywhere. A dot counts only when the text ends in a
    // letter: "LevelProgressBar.Title" does, while "V0.1.0" ends in a digit and "Connecting..." in
    // a dot.
    const bool joined = text.find('/') != std::string::npos || text.find('_') != std::string::npos ||
                        (text.find('.') != std::string::npos && std::isalpha(at(text.size() - 1)));
    // A capital inside a word, after two small letters ("PvP" is a word).
    for (size_t i = 2; i < text.size(); ++i)
        if (std::isupper(at(i)) && std::islower(at(i - 1)) && std::islower(at(i - 2))) return true;
    // "button_Jump" gets here, because its capital follows an underscore and not two small
    // letters, and is a key by the joined rule.
    return joined;
}

// Every fault of the shown objects under the roots, which draw together: a control or text outside
// the screen or its panel, a text larger than its rectangle, two controls over each other, a raw key.
std::vector<std::string> LayoutFaults(const std::vector<const engine::SceneObject*>& roots) {
    std::vector<std::string> faults;
    const Box screen{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                     static_cast<float>(engine::Screen::height())};
    std::vector<const engine::SceneObject*> blocks;  // controls, and texts not on a control
    for (const engine::SceneObject* root : roots)
        for (const auto* rect : root->GetComponentsInChildren<engine::ui::RectTransform>(false)) {
            const engine::SceneObject& object = rect->gameObject();
            const engine::ui::Text* text = ShownText(object);
            const bool control = IsControl(object);
            // Plain containers and decoration are left out, since only things to read or press
            // have to fit.
            if (!text && !control) continue;
            const Box box = Box::Of(object);
            const std::string where = PathOf(object) + " " + box.Describe();
            // Leaving here takes a scrolled object out of every later check, the overlap list
            // included, because its rectangle may rightly lie outside the visible part.
            if (Scrolled(object)) continue;
            if (!box.Inside(screen)) faults.push_back("off the screen: " + where);
            // An object with no drawn backdrop above it is held to the screen edge only.
            if (const engine::SceneObject* panel = PanelAbove(object); panel && !box.Inside(Box::Of(*panel)))
                faults.push_back("outside " + PathOf(*panel) + " " + Box::Of(*panel).Describe() + ": " +
                                 where);
            if (text) {
                // The measured lines are compared with the text's own rectangle, not with its box
                // on the screen, so the canvas scale does not enter into it.
                const engine::ui::TextMetrics lines = text->Lines();
                const engine::Rect area = engine::ui::RectOf(*text).rect();
                if (lines.width > area.width + kSlack || lines.height > area.height + kSlack)
                    faults.push_back("text \"" + text->shownText() +
                                     "\" larger than its rectangle: " + where);
                if (LooksLikeKey(text->shownText()))
                    faults.push_back("raw key or internal name \"" + text->shownText() + "\": " + where);
            }
            // This looks the key up in the current language, so a missing entry is reported even
            // when the displayed text does not look like a key.
            if (const auto* localized = object.GetComponent<engine::ui::LocalizedText>();
                localized && !localized->key().empty() &&
                !engine::Localization::Current().HasKey(localized->key()))
                faults.push_back("no localized text for \"" + localized->key() + "\": " + where);
            // A label lies on its button by design, so only the button joins the list. A control
            // is added even when it sits under another control.
            if (control || !UnderControl(object)) blocks.push_back(&object);
        }
    // The inner loop starts after i, so each pair is compared once: three blocks give 0-1, 0-2 and
    // 1-2.
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = i + 1; j < blocks.size(); ++j) {
            const engine::Transform& a = blocks[i]->transform();
            const engine::Transform& b = blocks[j]->transform();
            // A block nested in another is expected to cover part of it, so only blocks on
            // separate branches can clash.
            if (a.IsChildOf(b) || b.IsChildOf(a)) continue;
            const Box boxA = Box::Of(*blocks[i]);
            const Box boxB = Box::Of(*blocks[j]);
            if (boxA.Overlaps(boxB))
                faults.push_back("overlap: " + PathOf(*blocks[i]) + " " + boxA.Describe() + " and " +
                                 PathOf(*blocks[j]) + " " + boxB.Describe());
        }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    // An empty list gives an empty string, so no stray line appears in a report.
    for (const std::string& line : lines) joined += "  " + line + "\n";
    return joined;
}

// The booted game's interface, looked at on the three screens of the desktop.
class BootedInterfaceLayoutTest : public booted_test::BootedGameTest {
protected:
    // The faults of the open windows at each screen size; the HUD, the hotbar and the quest text
    // draw together.
    std::string FaultsOfOpenWindows() {
        std::string report;
        for (const ScreenSize size : kScreens) {
            // The order matters: the new size is set, a frame lets the game react to it, and the
            // forced canvas update brings the rectangles up to date. Measuring earlier could read
            // the layout of the size before.
            engine::Screen::SetResolution(size.width, size.height, engine::FullScreenMode::Windowed);
            app().Step();
            engine::ui::Canvas::ForceUpdateCanvases();
            std::vector<const engine::SceneObject*> hud;
            for (const WindowPopup* window : engine::FindObjectsOfType<WindowPopup>()) {
                if (!window->isOpen()) continue;
                // These windows are visible together during play, so they are collected and
                // checked as one group, which also finds overlaps between them. Every other open
                // window is checked by itself, as it may lie over the HUD.
                const bool playing = window == Ui().InGameWindow.get() ||
                                     window == Ui().BottomPanelWindow.get() ||
                                     window == Ui().questInfoWindow.get();
                if (playing)
                    hud.push_back(&window->gameObject());
                else
                    Add(report, size, window->gameObject().name(), LayoutFaults({&window->gameObject()}));
            }
            if (!hud.empty()) Add(report, size, "HUD", LayoutFaults(hud));
        }
        return report;
    }

    static void Add(std::string& report, ScreenSize size, const std::string& what,
                    const std::vector<std::string>& faults) {
        // Without this a window that fits would still add a heading, and the report could not be
        // compared with an empty string.
        if (faults.empty()) return;
        report += what + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) + ":\n" +
                  Joined(faults);
    }

    void InState(GameState state) {
        GameManager::Instance()->ChangeState(state);
        app().StepSeconds(0.5f);
        // A failure here returns from this helper only, which is why the callers ask
        // HasFatalFailure after each call.
        ASSERT_EQ(State(), state);
    }
};

TEST(InterfaceTextTest, RawKeysAndInternalNamesAreToldFromWords) {
    // The false cases sit close to the rules: a capital after one small letter, dots that end in a
    // digit or a dot, strings under four characters and phrases with spaces.
    const std::pair<const char*, bool> cases[] = {
        {"InventoryMenu", true},
        {"LevelProgressBar.Title", true},
        {"Settings/Sound/Title", true},
        {"button_Jump", true},
        {"Play", false},
        {"Report a problem", false},
        {"PvP", false},
        {"V0.1.0", false},
        {"Connecting...", false},
        {"I'm stuck", false},
        {"x2", false},
        {"Level 3", false},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(LooksLikeKey(text), key) << text;
}

TEST_F(BootedInterfaceLayoutTest, TheMainMenuAndItsWindowsFitEveryScreen) {
    EXPECT_EQ(FaultsOfOpenWindows(), "") << "main menu";
    // The check before this ended on the last entry of kScreens, so the settings window opens at
    // 1920 x 1080 and is then measured at all three sizes.
    Ui().MainMenuWindow->Button_Settings();
    app().StepSeconds(0.5f);
    // Only open windows are measured, so if the settings had not opened the next expectation would
    // pass without looking at them.
    ASSERT_TRUE(IsOpen(engine::Ref<WindowPopup>(Ui().SettingsWindow.get())));
    EXPECT_EQ(FaultsOfOpenWindows(), "") << "settings";
}

TEST_F(BootedInterfaceLayoutTest, PlayAndEveryWindowOfPlayFitEveryScreen) {
    PlayNewGame();
    if (HasFatalFailure()) return;
    app().StepSeconds(1.0f);
    EXPECT_EQ(FaultsOfOpenWindows(), "") << "in play";
    // A sentence of realistic length is shown, because the quest text has to fit beside the HUD
    // and the hotbar when it is filled.
    Ui().questInfoWindow->OpenWindow("Catch floating debris with the hook: planks 2, rags 3 to go");
    EXPECT_EQ(FaultsOfOpenWindows(), "") << "in play with a quest";
    for (const GameState state :
         {GameState::InventoryMenu, GameState::CraftMenu, GameState::BuildingMenu, GameState::Pause}) {
        InState(state);
        if (HasFatalFailure()) return;
        EXPECT_EQ(FaultsOfOpenWindows(), "") << "state " << static_cast<int>(state);
        // Going back to play between the menus makes each one open from InGame, as it does for a
        // player, and not from the menu before it.
        InState(GameState::InGame);
        if (HasFatalFailure()) return;
    }
}

// Windows the walk above does not open, each as it is laid out before it fills.
TEST_F(BootedInterfaceLayoutTest, EveryOtherWindowIsLaidOutToFitEveryScreen) {
    // The faults of every window and size are gathered before the single expectation at the end,
    // so one run lists them all.
    std::string report;
    for (const ScreenSize size : kScreens) {
        engine::Screen::SetResolution(size.width, size.height, engine::FullScreenMode::Windowed);
        app().Step();
        engine::ui::Canvas::ForceUpdateCanvases();
        // The open state is not asked here. The two windows left out share the screen during play
        // and are measured as part of the HUD group in the test of play.
        for (const WindowPopup* window : engine::FindObjectsOfType<WindowPopup>())
            if (window != Ui().InGameWindow.get() && window != Ui().BottomPanelWindow.get())
                Add(report, size, window->gameObject().name(), LayoutFaults({&window->gameObject()}));
    }
    EXPECT_EQ(report, "");
}

}  // namespace
