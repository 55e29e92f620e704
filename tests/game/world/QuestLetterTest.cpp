/*
 * Plays quest letters in one running game: a press by the local player opens the letter window
 * with the localized text, counts the letter in the island journal and drops its compass marker.
 * The fixture wires the window and the texts. A test that checks counts calls PublishJournal
 * before it interacts, because LettersRead looks at the journal and not at the letter. The last
 * test instead lets IslandData run its own count over the letters present in the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/scenes/LetterPopups.hpp"
#include "content/ui/IslandResourceWindows.hpp"
#include "content/ui/WindowLayout.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/GiftWindows.hpp"
#include "game/world/CompasWorldObject.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandPickableUIListener.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"
#include "game/world/quests/QuestLetterInteractionObject.hpp"
#include "tests/game/world/IslandsRoom.hpp"

namespace islands_test {
namespace {

using Torvane::GameState;

constexpr const char* kKey = "Quest/Test/Letter";

// One game alone with its letter window, two test languages for the letter's key and letters made
// as a scene would: their key and looks set before they wake.
class QuestLetterTest : public testing::Test {
protected:
    // Enters the game first, since the window is handed to the peer's UI right after. The one key
    // gets a different text in each language, so a test can tell from the window's text alone
    // which language was used; "xa" is in force when a test begins.
    QuestLetterTest() {
        peer.Enter();
        engine::ui::RectTransform& canvas = engine::ui::RectOf(engine::ui::CreateUiObject("Canvas"));
        window = &content::AddWindowObject<LetterWindow>(canvas, "LetterWindow");
        content::AddLetterWindowLayout(*window);
        peer.ui().LetterWindow = *window;
        engine::Localization& texts = engine::Localization::Current();
        texts.AddLanguage({"xa", "Test A"}, {{kKey, "Meet me on the hill"}});
        texts.AddLanguage({"xb", "Test B"}, {{kKey, "Unter dem Baum"}});
        texts.SetLanguage("xa");
    }

    // Creates the object switched off, so that SetActive(true) wakes a letter that already has its
    // key, meshes and subscription. With active false the object simply stays off.
    QuestLetterInteractionObject& Letter(bool active = true) {
        peer.app();
        engine::SceneObject& object = engine::SceneObject::Create("QuestLetter");
        object.SetActive(false);
        auto& letter = object.AddComponent<QuestLetterInteractionObject>();
        letter.letterLocalizedKey = kKey;
        letter.MeshFilter = object.AddComponent<engine::MeshFilter>();
        letter.meshType1 = look1;
        letter.meshType2 = look2;
        // Letters made by one test all add to this same counter, so the tests that check closings
        // make a single letter.
        letter.onCloseLetterEvent.Subscribe([this] { ++closings; });
        object.SetActive(active);
        return letter;
    }

    // The island's journal, published with the number of letters the island offers.
    void PublishJournal(int32_t letters) {
        peer.app();
        content::RegisterIslandResourceTemplates(peer.app());
        content::AddIslandResourceJournal();
        peer.game().IsIsland = true;
        peer.app().Step();
        // The collector is a local and is gone when this method returns; LettersRead later takes
        // its numbers from the listener's items.
        Torvane::Island::IslandResourceCollector collector;
        collector.AddCollectedItem(ItemType::Letter, letters);
        collector.Initialize();
        collector.Tick();
    }
    // Searches the journal's rows for the letter counter. A result of -1 means that there is no
    // letter row at all, which keeps that case apart from a row that stands at 0.
    int32_t LettersRead() {
        peer.app();
        for (const auto& [item, counter] : IslandPickableUIListener::Instance()->SortedItems())
            if (item == ItemType::Letter) return counter->Current;
        return -1;
    }
    GameState State() { return peer.game().gameState(); }

    // Declared first, so the game is built before the members below and destroyed after them.
    Peer peer{nullptr, "alone", true};
    LetterWindow* window = nullptr;
    std::shared_ptr<engine::Mesh> look1 = std::make_shared<engine::Mesh>("Letter1");
    std::shared_ptr<engine::Mesh> look2 = std::make_shared<engine::Mesh>("Letter2");
    int closings = 0;
};

TEST_F(QuestLetterTest, OnlyTheFirstReadingCountsALetterAndDropsTheMarker) {
    // Two letters are offered, which leaves room for a second count: reading the same letter twice
    // must still show 1.
    PublishJournal(2);
    QuestLetterInteractionObject& letter = Letter();
    ASSERT_NE(letter.GetComponent<CompasWorldObject>(), nullptr);
    EXPECT_EQ(letter.GetComponent<CompasWorldObject>()->markerType, CompasMarkerType::Letter);

    letter.Interact(peer.player(), false);
    EXPECT_FALSE(window->IsOpenWindow()) << "aimed at, not pressed";
    letter.Interact(peer.player(), true);
    EXPECT_TRUE(window->IsOpenWindow());
    EXPECT_EQ(window->letterText->text(), "Meet me on the hill");
    EXPECT_FALSE(window->_editTextButton->gameObject().activeSelf()) << "a quest letter is never edited";
    EXPECT_EQ(State(), GameState::DialogWindow);
    EXPECT_TRUE(letter._isReaded);
    EXPECT_EQ(LettersRead(), 1);
    // The marker is checked after a frame has run, so it need not vanish inside Interact itself.
    peer.app().Step();
    EXPECT_EQ(letter.GetComponent<CompasWorldObject>(), nullptr);

    window->Button_Yes();
    EXPECT_EQ(closings, 1);
    peer.app().Step(2);
    EXPECT_EQ(State(), GameState::InGame) << "play goes on a frame after the letter closes";

    letter.Interact(peer.player(), true);
    EXPECT_TRUE(window->IsOpenWindow()) << "a read letter can be read again";
    EXPECT_EQ(LettersRead(), 1) << "but it counts only once";
}

TEST_F(QuestLetterTest, AnotherPlayersReadingOnlyRaisesTheCloseEvent) {
    PublishJournal(1);
    QuestLetterInteractionObject& letter = Letter();
    // A second player made from the spawner's template. The assertion below guards the rest of the
    // test, since a local player would open the window as in the test above.
    Player& other =
        *peer.app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
    ASSERT_FALSE(other.IsLocal());
    letter.Interact(other, true);
    // The event comes straight from Interact here, with no window to close and no Button_Yes.
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(window->IsOpenWindow());
    EXPECT_FALSE(letter._isReaded);
    EXPECT_EQ(LettersRead(), 0);
    // Gives a delayed removal its frame to happen; without the step the marker might still be
    // there only because nothing had run yet.
    peer.app().Step();
    EXPECT_NE(letter.GetComponent<CompasWorldObject>(), nullptr) << "the marker stays for the local player";
}

TEST_F(QuestLetterTest, TheLookShowsItsModelAndTheTextFollowsTheLanguage) {
    std::set<LetterType> looks;
    // The test never sets the look, so each letter picks its own. If both looks are equally
    // likely, 32 letters all alike would turn up about once in two billion runs, so both are
    // expected in the set.
    for (int index = 0; index < 32; ++index) {
        QuestLetterInteractionObject& letter = Letter();
        looks.insert(letter.currentLetterType);
        EXPECT_EQ(letter.MeshFilter->sharedMesh(),
                  letter.currentLetterType == LetterType::Letter2 ? look2 : look1);
    }
    EXPECT_EQ(looks, (std::set<LetterType>{LetterType::Letter1, LetterType::Letter2}));

    QuestLetterInteractionObject& letter = Letter();
    // The language changes after the letter woke; a text fixed at that moment would still read
    // "Meet me on the hill".
    engine::Localization::Current().SetLanguage("xb");
    letter.Interact(peer.player(), true);
    EXPECT_EQ(window->letterText->text(), "Unter dem Baum");
}

// Adds nothing to the fixture and only gives the tally test a suite name of its own.
class IslandTallyTest : public QuestLetterTest {};

TEST_F(IslandTallyTest, TheIslandTallyCountsTheActiveQuestLettersAsLetters) {
    // In the round with 0 letters only the switched-off one exists, so nothing may be counted; in
    // the round with 2 there are three letters and the total must be 2.
    for (const int letters : {0, 2}) {
        SCOPED_TRACE(testing::Message() << letters << " letters");
        for (int index = 0; index < letters; ++index) Letter();
        Letter(false);  // switched off by the scene: not offered
        IslandData& island = engine::SceneObject::Create("Island").AddComponent<IslandData>();
        island.StartRoutine(island.Init());
        // Init runs as a routine over several frames. The loop ends as soon as the tally is
        // published and gives up after 20 frames, so a tally that never comes fails the assertion
        // below and does not hang the test.
        for (int frame = 0; frame < 20 && !island._islandResourceCollector->IsPublished(); ++frame)
            peer.app().Step();
        ASSERT_TRUE(island._islandResourceCollector->IsPublished());
        const auto counted = island._islandResourceCollector->Find(ItemType::Letter);
        // Find can come back empty when no letter was counted, which is taken as a total of 0.
        EXPECT_EQ(counted ? counted->Total : 0, letters);
        // Clears the round at once, with no frame in between, so the next round counts only its
        // own letters. The argument true makes the search cover the switched-off letter too.
        for (auto* letter : engine::FindObjectsOfType<QuestLetterInteractionObject>(true))
            engine::DestroyImmediate(letter->gameObject());
        engine::DestroyImmediate(island.gameObject());
    }
}

}  // namespace
}  // namespace islands_test
