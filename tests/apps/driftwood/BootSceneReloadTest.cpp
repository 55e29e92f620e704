/*
 * Loads the boot scene a second time in a running game and checks that the objects kept across
 * scenes are neither doubled nor replaced. It counts them by key before and after, and also by
 * object name, so a duplicate without a key marker is noticed. Two managers are compared by
 * address, and one carries a changed value through the reload.
 */
#include <map>
#include <string>

#include "content/scenes/KeptObjects.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace booted_test {
namespace {

using BootSceneReloadTest = BootedGameTest;

// How many kept objects carry each key.
std::map<std::string, int> KeptByKey(engine::App& app) {
    std::map<std::string, int> kept;
    const auto roots = app.scenes().persistentScene().GetRootGameObjects();
    for (engine::SceneObject* root : roots)
        if (const auto* marker = root->GetComponent<content::KeptObjectKey>()) ++kept[marker->key];
    return kept;
}

TEST_F(BootSceneReloadTest, LoadingTheBootSceneAgainKeepsOneOfEachKeptObjectWithItsState) {
    const auto first = KeptByKey(app());
    // With no kept objects the later comparisons would pass without testing anything.
    ASSERT_FALSE(first.empty());
    MoneyManager* money = MoneyManager::Instance();
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    ASSERT_TRUE(money && spawner);
    // A recognisable price of 7 marks this instance; a manager built afresh would not have it.
    money->_itemsPack.push_back(ItemsPack{.itemPackType = ItemPackType::None, .pricePack = 7});

    app().scenes().LoadScene(content::kBootScene);
    for (int frame = 0; frame < 5; ++frame) app().Step();  // the raft scene's interface goes
    ASSERT_TRUE(StepUntil([] { return BaseUIManager::Instance() && IsOpen(Ui().MainMenuWindow); }))
        << "the main menu opens again";

    EXPECT_EQ(KeptByKey(app()), first);
    std::map<std::string, int> roots;
    for (engine::SceneObject* root : app().scenes().persistentScene().GetRootGameObjects())
        ++roots[root->name()];
    for (const auto& [key, count] : first) {
        EXPECT_EQ(count, 1) << key;
        // The object may carry the plain key or the key with "(Clone)" as its name, so both counts
        // are added and must give exactly one.
        EXPECT_EQ(roots[key] + roots[key + "(Clone)"], 1) << key << ": one object under its name";
    }
    EXPECT_EQ(MoneyManager::Instance(), money) << "the first manager goes on";
    EXPECT_EQ(PlayerSpawner::Instance(), spawner);
    EXPECT_EQ(money->_itemsPack.back().pricePack, 7) << "with its state";
}

}  // namespace
}  // namespace booted_test
