// Sharing a creative world's raft and browsing the rafts shared on the device, in the booted game,
// headless, through the windows' handlers as their buttons would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/guided/share/FileShareDovoDataProvider.hpp"
#include "game/guided/share/ShareDovoButton.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

std::filesystem::path RaftFolder() {
    return FileShareDovoDataProvider::PathToFile();
}

// A folder that does not exist counts as no files, so a test can ask for the list whether or not
// anything has been shared yet.
std::vector<std::filesystem::path> RaftFiles() {
    return engine::files::DirectoryExists(RaftFolder()) ? engine::files::List(RaftFolder(), "*.json")
                                                        : std::vector<std::filesystem::path>{};
}

// Counts the showings of its object.
class ShowCounter : public engine::Behaviour {
public:
    // Adding the component to an object that is already active may itself count as a showing, so a
    // reader takes a baseline after adding it and compares against that.
    int shown = 0;

protected:
    void OnEnable() override { ++shown; }
};

// A raft file as another share would have written it.
void WriteRaft(int64_t savedAt, const std::string& title, int32_t likes,
               std::vector<std::string> pictures = {}) {
    // The save time travels beside the model and not in it, which lets a test give a raft any age
    // without waiting.
    ShareDovoModel model;
    model.title = title;
    model.countLikes = likes;
    model.screenshotBase64 = std::move(pictures);
    // A failing ASSERT leaves only this helper. The calling test runs on with the failure
    // recorded, and its counts of rafts then come out short.
    ASSERT_TRUE(FileShareDovoDataProvider::Write(model, savedAt));
}

// The booted game in a new creative world of slot 0, continued from the main menu so the world is a
// loaded slot.
class BootedShareRaftTest : public booted_test::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // has to be asked for here before a world is started on a game that did not boot.
        if (HasFatalFailure()) return;
        StartCreativeWorld([] { return Opener()._active; });
    }

    // Looked up again on each call, so no reference is kept across a world load. A ShareDovoButton
    // must exist in the scene when this is called.
    static ShareDovoButton& Opener() { return *engine::FindObjectOfType<ShareDovoButton>(); }
    static ShareDovoWindow& Share() { return *Ui().ShareDovoWindow; }
    // Works only from play: the button's handler refuses while the game is paused. The ASSERT
    // stops this helper only, not its caller.
    void OpenShare() {
        Opener().Button_ShareDovo();
        app().Step();
        ASSERT_TRUE(IsOpen(Ui().ShareDovoWindow));
    }
    void Tap(const char* button) {
        // Press and release are both issued before a frame runs, and the two steps that follow
        // give the game its chance to react to the tap.
        engine::VirtualInput::Current().PressButton(button);
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step(2);
    }
    // A picture framed in photo mode for slot `index`; the window comes back with it.
    void FramePicture(int index) {
        // The index is not checked, so it must be one of the slots the open window has made, 0 to
        // 4. The share window has to be open first.
        Share()._screenshotUis[static_cast<size_t>(index)]->Button_Add();
        ASSERT_EQ(State(), GameState::PhotoMode);
        ASSERT_FALSE(IsOpen(Ui().ShareDovoWindow)) << "the window steps aside for the framing";
        Tap("PhotoMode_TakeScreenshot");
        // The picture is not expected to be ready when Tap returns, so the window's return is
        // polled for. The state must then be the dialog's again, or closing the window later would
        // not start from where the player left it.
        ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().ShareDovoWindow); }, 10));
        ASSERT_EQ(State(), GameState::DialogWindow);
    }
    // Reads the model the open window is editing, so a slot's content can be checked before
    // anything is written to a file.
    static const ShareDovoModel& Model() { return *Share()._shareDovoModelData; }
};

TEST_F(BootedShareRaftTest, TheShareButtonShowsInCreativeWorldsAndOpensOnlyFromPlay) {
    EXPECT_TRUE(Opener()._button->activeSelf());
    GameManager::Instance()->PauseGame();
    app().Step();
    // The handler is called directly, past whatever might cover the button on screen, so the
    // refusal has to come from the handler itself.
    Opener().Button_ShareDovo();
    EXPECT_FALSE(IsOpen(Ui().ShareDovoWindow)) << "not over the pause window";
    GameManager::Instance()->ResumeGame();
    app().Step();
    OpenShare();
    EXPECT_EQ(State(), GameState::DialogWindow);
    EXPECT_EQ(Share()._screenshotUis.size(), 5u);
    Share().Button_Close();
    EXPECT_EQ(State(), GameState::InGame) << "closing goes back to play";
    OpenShare();
    // Slots left over from the first opening would show here: added to five new ones they would
    // make ten.
    EXPECT_EQ(Share()._screenshotUis.size(), 5u) << "a second opening has five slots again";
}

TEST_F(BootedShareRaftTest, AnEmptyShareStillWritesTheRecordAndItsPopupLeadsBackToPlay) {
    OpenShare();
    Share().Button_ShareDovo();
    // Has to stop the test when it fails, because the first file is read by index below.
    ASSERT_EQ(RaftFiles().size(), 1u);
    EXPECT_TRUE(Ui().ShareDovoSuccess->isOpen());
    EXPECT_FALSE(Share().isOpen());
    ShareDovoModel read;
    std::string problems;
    ASSERT_TRUE(engine::DeserializeRecord(*engine::files::ReadAllText(RaftFiles()[0]), read, &problems));
    EXPECT_EQ(problems, "");
    EXPECT_EQ(read.title, "");
    // One empty string is kept for each of the five slots, so a picture's index in the record is
    // the index of its slot.
    EXPECT_EQ(read.screenshotBase64, std::vector<std::string>(5));
    Ui().ShareDovoSuccess->Button_Yes();
    EXPECT_EQ(State(), GameState::InGame);
}

TEST_F(BootedShareRaftTest, AFramedPictureFillsItsSlotAndDeletingTwiceLeavesItEmpty) {
    OpenShare();
    FramePicture(2);
    EXPECT_FALSE(IsOpen(Ui().ScreenshotCapturedWindow));
    EXPECT_FALSE(Model().screenshotBase64[2].empty());
    EXPECT_TRUE(Share()._screenshotUis[2]->HasScreenshot());
    FramePicture(2);
    EXPECT_FALSE(Model().screenshotBase64[2].empty()) << "a second picture replaces the first";
    // The second round deletes from a slot that is already empty, which has to change nothing.
    for (int i = 0; i < 2; ++i) Share()._screenshotUis[2]->Button_Delete();
    EXPECT_TRUE(Model().screenshotBase64[2].empty());
    EXPECT_FALSE(Share()._screenshotUis[2]->HasScreenshot());
}

TEST_F(BootedShareRaftTest, ASharedRaftWithAPictureIsListedFirstAmongTheNewRafts) {
    OpenShare();
    FramePicture(0);
    // The markup is there on purpose: it must come back unchanged in the model, and the entry's
    // text must not interpret it.
    Share()._titleDovoText->SetText("My <b>raft</b>");
    Share().Button_ShareDovo();
    Ui().ShareDovoSuccess->Button_Yes();
    // Written second but dated a minute earlier, so the expected order can come only from the save
    // time and not from the order of writing.
    WriteRaft(FileShareDovoDataProvider::NowMilliseconds() - 60'000, "Older", 7);

    NewRaftsPage* page = nullptr;
    for (const auto& data : Ui().ShareDovoBrowserWindow->_pages)
        if (data.tabType == BrowserTabType::NewDovo) page = dynamic_cast<NewRaftsPage*>(data.page.get());
    ASSERT_NE(page, nullptr);
    // The page is opened by itself, without its browser window, which is enough to load the models
    // and build the entries.
    page->OnOpen();
    ASSERT_EQ(page->models.size(), 2u);
    EXPECT_EQ(page->models[0]->title, "My <b>raft</b>") << "newest first";
    EXPECT_FALSE(page->models[0]->screenshotBase64[0].empty());
    // The two rafts' entries are taken to be the last two children, so childCount - 2 is the first
    // of them however many children stand before.
    const ShortDovoInfoUI* entry = page->container->GetChild(page->container->childCount() - 2)
                                       .gameObject()
                                       .GetComponent<ShortDovoInfoUI>();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->_titleText->supportRichText()) << "a raft's title shows as written";
}

TEST_F(BootedShareRaftTest, BrokenRaftFilesAreSkippedAndPagesOrderAndFilterByTime) {
    // Read once, so the ages of all three rafts are measured from the same moment.
    const int64_t now = FileShareDovoDataProvider::NowMilliseconds();
    const int64_t day = FileShareDovoDataProvider::kDayMilliseconds;
    WriteRaft(now - 2 * day, "Two days", 1);
    WriteRaft(now - 10 * day, "Ten days", 9);
    // One second old, with the middle number of likes, a title of 100 characters and a first
    // picture that cannot be decoded, so this raft serves the checks of order, cutting and
    // pictures alike.
    WriteRaft(now - 1000, std::string(100, 'x'), 3, {"not base64!", ""});
    // Three ways to be unreadable: text that is not JSON, JSON whose title is a number, and a file
    // of 9 MiB, over the size limit. None may hide the three good rafts.
    ASSERT_TRUE(engine::files::WriteAllText(RaftFolder() / "1.json", "{ not json"));
    ASSERT_TRUE(engine::files::WriteAllText(RaftFolder() / "2.json", R"({"title": 5})"));
    ASSERT_TRUE(engine::files::WriteAllText(RaftFolder() / "3.json", std::string(9 * 1024 * 1024, ' ')));

    engine::SceneObject& pages = engine::SceneObject::Create("Pages");
    BestRaftsPage& best = pages.AddComponent<BestRaftsPage>();
    EXPECT_EQ(best.GetModels(DovoFilter::AllTime).size(), 3u);
    // The raft of ten days falls out although it has the most likes. Of the other two, 3 likes
    // come before 1.
    const auto week = best.GetModels(DovoFilter::Week);
    ASSERT_EQ(week.size(), 2u);
    EXPECT_EQ(week[0]->title.size(), 64u) << "most liked first, the title cut";
    DovoDayPage& today = pages.AddComponent<DovoDayPage>();
    EXPECT_EQ(today.GetModels(DovoFilter::None).size(), 1u);
    // Skipping must not be silent: each bad file leaves its own message among the problems.
    EXPECT_NE(Problems().find("larger than 8 MiB"), std::string::npos);
    EXPECT_NE(Problems().find("1.json skipped"), std::string::npos);
    EXPECT_NE(Problems().find("2.json skipped"), std::string::npos);

    // A picture that does not decode shows no picture.
    EXPECT_EQ(ShortDovoInfoUI::GetSpriteScreenshot(week[0]->screenshotBase64), nullptr);
}

TEST_F(BootedShareRaftTest, OneCarouselPageIsShownAgainEveryFifteenSeconds) {
    WriteRaft(FileShareDovoDataProvider::NowMilliseconds(), "Today", 0);
    Ui().ShareDovoBrowserWindow->OpenWindow();
    app().Step();
    auto* day = dynamic_cast<DovoDayPage*>(Ui().ShareDovoBrowserWindow->_pages[0].page.get());
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(day->models.size(), 1u);
    DayDovoBlock& block = *day->carousel;
    ASSERT_EQ(block._pageDatas.size(), 1u);
    engine::SceneObject& entry = block._pageDatas[0].shortDovoInfoUI->gameObject();
    ASSERT_TRUE(entry.activeInHierarchy());
    // Added while the entry is showing, so the baseline is read afterwards and not assumed to be
    // zero.
    ShowCounter& counter = entry.AddComponent<ShowCounter>();
    const int before = counter.shown;
    // The two ticks add up to 15.1 seconds, one on each side of the change at 15. The frame
    // stepped after opening may have used a little of that time, which the margin of 0.1 absorbs.
    block.Tick(14.9f);
    EXPECT_EQ(counter.shown, before);
    block.Tick(0.2f);
    EXPECT_EQ(counter.shown, before + 1) << "hidden and shown again";
    EXPECT_TRUE(entry.activeInHierarchy());
    // The timer starts again from its full value, and the 0.1 seconds of overshoot are not carried
    // into the next turn.
    EXPECT_FLOAT_EQ(block._timer, block._changeDovoTimer);
    Ui().ShareDovoBrowserWindow->Button_Close();
}
}  // namespace
