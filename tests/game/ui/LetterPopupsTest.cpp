/*
 * Opens the letter and experience gift windows on the layouts that the content code builds and
 * compares their widgets with what was asked for. The fixture makes both windows first and lays
 * them out afterwards; the tests then drive them through their open, close and button methods.
 * Frames are stepped wherever a changed size or a closing has to take effect before the next check
 * or opening.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/LetterPopups.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windows/GiftWindows.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

class LetterPopupsTest : public UiTestWorld {
protected:
    // The two window members are initialized before this body runs, so both windows already exist
    // when their layouts are added.
    LetterPopupsTest() {
        content::AddLetterWindowLayout(letter);
        content::AddGiftExpBoosterLayout(gift);
    }
    engine::ui::RectTransform& Background() { return engine::ui::RectOf(letter.bgLetter->gameObject()); }
    // Asks the layout system for the preferred height of the text now in the letter, so it has to
    // be called after the letter was opened with that text.
    float TextHeight() {
        return engine::ui::GetLayoutSizes(engine::ui::RectOf(letter.letterText->gameObject()),
                                          engine::ui::Axis::Vertical)
            .preferred;
    }

    LetterWindow& letter = Window<LetterWindow>("LetterWindow");
    GiftExpBoosterWindow& gift = Window<GiftExpBoosterWindow>("GiftExpBoosterWindow");
};

TEST_F(LetterPopupsTest, ATextTallerThanTheLetterGrowsItToAHundredAndTenPercent) {
    // Taken before the first opening, because opening a letter may change this height.
    const float layoutHeight = Background().sizeDelta().y;
    letter.OpenWindow("A short note", LetterType::Letter1, false, {}, {});
    app().Step();
    EXPECT_FLOAT_EQ(Background().sizeDelta().y, layoutHeight) << "a short text keeps the layout's height";
    letter.CloseWindow();
    app().Step();

    std::string tall;
    for (int line = 0; line < 30; ++line) tall += "Day " + std::to_string(line) + " on the raft\n";
    letter.OpenWindow(tall, LetterType::Letter2, false, {}, {});
    app().Step();
    // Guards the next check: the 1.1 factor applies only when the text is taller than the layout,
    // so thirty lines that still fitted would test the wrong case.
    ASSERT_GT(TextHeight(), layoutHeight);
    EXPECT_NEAR(Background().sizeDelta().y, 1.1f * TextHeight(), 0.01f);
    EXPECT_EQ(letter.bgLetter->spriteName(), letter.type2);
    EXPECT_EQ(letter.letterText->text(), tall);
}

TEST_F(LetterPopupsTest, OnlyAnEditableLetterShowsTheEditButtonAndRunsItsOwnAction) {
    int firstEdits = 0;
    int closes = 0;
    letter.OpenWindow(
        "mine", LetterType::Letter1, true, [&] { ++firstEdits; }, [&] { ++closes; });
    ASSERT_TRUE(letter._editTextButton->gameObject().activeSelf());
    letter._editTextButton->onClick().Raise();
    EXPECT_EQ(firstEdits, 1);
    letter.Button_Yes();
    EXPECT_EQ(closes, 1) << "either button closes the letter through the close action";
    app().Step();

    letter.OpenWindow(
        "theirs", LetterType::Letter1, false, [&] { ++firstEdits; }, [&] { ++closes; });
    EXPECT_FALSE(letter._editTextButton->gameObject().activeSelf());
    // Raising the event directly works on the inactive button too, so an unchanged count shows
    // that neither the first nor the second letter's edit action is attached.
    letter._editTextButton->onClick().Raise();
    EXPECT_EQ(firstEdits, 1) << "the earlier letter's edit action is gone";
    letter.Button_No();
    EXPECT_EQ(closes, 2);
}

TEST_F(LetterPopupsTest, TheGiftShowsThePictureOfItsMultiplier) {
    struct Case {
        int32_t multiplier;
        bool x5;
    };
    // The picture changes between 2 and 3: multipliers 1 and 2 use the x2 sprite, 3 and 5 the x5
    // sprite.
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{5, true}}) {
        gift.OpenWindow(
            c.multiplier, [] {}, [] {});
        EXPECT_EQ(gift._experienceImage->spriteName(), c.x5 ? gift._x5ExpSprite : gift._x2ExpSprite)
            << c.multiplier;
        // The expected text is formatted from the same localization key, so rewording the
        // description does not break the test.
        EXPECT_EQ(
            gift._descriptionText->text(),
            engine::FormatText(engine::Localization::Current().GetText("GiftExpBoosterWindow/Description"),
                               std::to_string(c.multiplier)));
        gift.Button_No();
        app().Step();
    }
}

}  // namespace
}  // namespace ui_test
