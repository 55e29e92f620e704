/*
 * Clicks codes into the keypad window and checks what it shows, when it starts checking and which
 * callbacks it runs. Open sets the code, length and separator and then opens the window; Type
 * presses the digit buttons; the callbacks append to `calls`, so one comparison covers both their
 * arguments and their order. A check takes about a second of app time, so tests step 0.8 s to look
 * inside it and 1.2 s to get past it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/CodeKeypadContent.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace devices_test {
namespace {

// The keypad with its layout; the callbacks write what they got, in order, into `calls`.
class CodeKeypadTest : public ui_test::UiTestWorld {
protected:
    // The layout can be added here because the `window` member is initialised before the
    // constructor body runs.
    CodeKeypadTest() { content::AddCodeKeypadLayout(window); }

    void Open(const std::string& correct, int32_t length, const std::string& delimiter) {
        window.SetCorrectCode(correct).SetLengthCode(length).SetDelimiter(delimiter);
        Reopen();
    }
    // Opens without touching the settings, so a test can see what the window kept from the opening
    // before.
    void Reopen() {
        window.OpenWindow([this](const std::string& code) { calls.push_back("success " + code); },
                          [this] { calls.push_back("close"); });
        app().Step(2);
    }
    // Each digit is a click on the button named after it, such as Digit7 for '7'. A failed click
    // ends only this helper, not the calling test.
    void Type(const std::string& digits) {
        for (char digit : digits)
            ASSERT_TRUE(driver.Click(std::string("UnlockCodeChestWindow/Digit") + digit)) << digit;
    }
    std::string Shown() const { return window.inputText->text(); }

    UnlockCodeChestWindow& window = Window<UnlockCodeChestWindow>("UnlockCodeChestWindow");
    std::vector<std::string> calls;
};

TEST_F(CodeKeypadTest, DigitsShowInPairsAndTheCheckStartsAtTheFirstEvenLengthReachingTheCodeLength) {
    struct Case {
        const char* name;
        int32_t length;
        std::string delimiter;
        std::string digits;  // the last one starts the check
        std::string shown;
    };
    // The entry is checked at even lengths only. With length 5, the fifth digit reaches the length
    // but is odd, so the sixth starts the check.
    const std::vector<Case> cases = {
        {"six with a colon", 6, ":", "123456", "12:34:56"},
        {"four without a separator", 4, "", "1234", "1234"},
        {"five checks at the sixth", 5, ":", "123456", "12:34:56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("", c.length, c.delimiter);
        Type(c.digits.substr(0, c.digits.size() - 1));
        EXPECT_TRUE(window.CanEnterCode()) << "no check before the last digit";
        Type(c.digits.substr(c.digits.size() - 1));
        EXPECT_FALSE(window.CanEnterCode());
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(window.CurrentCode(), c.digits);
        // Lets the running check end before the next case opens the same window.
        StepSeconds(1.2f);
    }
}

TEST_F(CodeKeypadTest, TheRightCodeIsHandedOnAfterASecondThenTheWindowClosesAndTheCloseCallbackRuns) {
    Open("0815", 4, "");
    Type("0815");
    StepSeconds(0.8f);
    // The check needs a second: nothing may be called at 0.8 s, and 0.4 s more brings the total to
    // 1.2 s.
    EXPECT_TRUE(calls.empty()) << "still checking";
    EXPECT_TRUE(window.IsOpenWindow());
    StepSeconds(0.4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"success 0815", "close"}));
    EXPECT_FALSE(window.IsOpenWindow());
    EXPECT_EQ(window.CurrentCode(), "");
}

TEST_F(CodeKeypadTest, AnEmptyExpectedCodeAcceptsAnyEntryAndHandsItOn) {
    Open("", 4, "");
    Type("9317");
    StepSeconds(1.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"success 9317", "close"}));
}

TEST_F(CodeKeypadTest, AWrongCodeBlinksTheRedLampIgnoresDigitsWhileCheckingAndClearsTheEntry) {
    Open("1111", 4, "");
    Type("1112");
    StepSeconds(0.3f);
    EXPECT_EQ(window.incorrectIndicator->color(), window.normalColor) << "the blink starts at half a second";
    // The entry already has its four digits and its check is running, so this click must change
    // nothing.
    Type("5");
    EXPECT_EQ(window.CurrentCode(), "1112") << "digits are ignored during the check";
    bool blinked = false;
    // The lamp is sampled after each frame, because a blink could come and go between two single
    // looks. The 0.45 s reach from about 0.3 s past the half second at which the blink starts.
    const float end = app().time().time() + 0.45f;
    while (app().time().time() < end) {
        app().Step();
        blinked = blinked || window.incorrectIndicator->color() != window.normalColor;
        EXPECT_EQ(window.correctIndicator->color(), window.normalColor);
    }
    EXPECT_TRUE(blinked);
    StepSeconds(0.4f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(window.IsOpenWindow());
    EXPECT_TRUE(window.CanEnterCode());
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(window.incorrectIndicator->color(), window.normalColor);
    // The window stayed open and took new digits, so the right code must work without opening it
    // again.
    Type("1111");
    StepSeconds(1.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"success 1111", "close"}));
}

TEST_F(CodeKeypadTest, LengthSeparatorAndCodeStayFromOneOpeningToTheNext) {
    Open("4242", 4, "");
    Type("42");
    window.CloseWindow();
    EXPECT_EQ(calls, (std::vector<std::string>{"close"})) << "closing runs only the close callback";
    EXPECT_EQ(window.CurrentCode(), "") << "closing clears the entry";
    app().Step();
    calls.clear();
    // No setter is called here: the right code, its length and the separator must all come from
    // the first Open.
    Reopen();
    Type("4242");
    EXPECT_EQ(Shown(), "4242");
    StepSeconds(1.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"success 4242", "close"}));
}

}  // namespace
}  // namespace devices_test
