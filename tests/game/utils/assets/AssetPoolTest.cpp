/*
 * Exercises pools that hand out instances of registry assets and take them back. The first spawn
 * of a key creates its pool from the asset, later spawns reuse free instances or make new ones,
 * and a release puts the instance back inactive under the pool's container. The tests also cover
 * the ways an object returns without a direct release: a component with a delay, and DestroyGo,
 * which chooses between pool, catalogs and destruction. Objects that no pool made are destroyed
 * with a warning when released through the manager.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tween/DelayedCalls.hpp"
#include "game/utils/assets/z_AssetRegistryPoolManager.hpp"
#include "game/utils/assets/z_ReturnMeToAssetRegistryPool.hpp"
#include "game/utils/components/z_BaseBehaviour.hpp"
#include "tests/game/utils/assets/AssetTestTypes.hpp"

namespace asset_test {
namespace {

// Adds nothing to its base; it gives the tests a component on which to call DestroyGo.
class Disposable : public z_BaseBehaviour {};

class AssetPoolTest : public AssetTest {
protected:
    // Lists one asset held in memory and one delivered by the catalogs, so both sources of a pool
    // template are covered.
    AssetPoolTest() {
        UseRegistry([](z_AssetRegistry& registry) {
            registry.Add(InMemoryLink("Crate_red", Prototype("Crate").GetComponent<Crate>()));
            registry.Add(CatalogLink("CrateLid", "lid-guid", false));
        });
        catalogs->Set("lid-guid", [] { return &Prototype("Lid"); });
    }
    z_AssetRegistryPoolManager& pools() { return *z_AssetRegistryPoolManager::Instance(); }
    // Valid only after a spawn of "red", because the pool does not exist before that.
    z_AssetRegistryPool& pool() { return *pools().FindPool("Crate_red"); }
};

TEST_F(AssetPoolTest, TheFirstSpawnMakesThePoolAndHandsOutItsOneInstance) {
    Crate* first = pools().Spawn<Crate>("red");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_EQ(pool().size(), 1);
    // The pool switches the template itself off and remembers that it was active, which is how
    // instances can still be shown on spawn.
    EXPECT_FALSE(Prototype("Crate").activeSelf());
    EXPECT_TRUE(pool().isTemplateActiveByDefault());

    // The first instance is still out, so the pool has to make another. The false argument leaves
    // it inactive for the caller to set up first.
    Crate* second = pools().Spawn<Crate>("red", false);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_EQ(pool().size(), 2);
    // The container's name follows the pool's state: 2/0 fits two instances of which none is free.
    EXPECT_EQ(pool().containerTransform()->gameObject().name(), "Crate_red - 2/0/1000");
}

TEST_F(AssetPoolTest, AReleasedInstanceComesBackInactiveUnderTheContainerAtTheTemplateScale) {
    Crate* first = pools().Spawn<Crate>("red");
    engine::SceneObject& elsewhere = engine::SceneObject::Create("Elsewhere");
    // Moving and scaling the instance shows that the release undoes both, so the next user does
    // not inherit them.
    first->transform().SetParent(&elsewhere.transform());
    first->transform().SetLocalScale(engine::Vector3(3.0f));

    pools().Release(first);

    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), pool().containerTransform());
    EXPECT_EQ(first->transform().localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(pools().Spawn<Crate>("red"), first);
    EXPECT_EQ(pool().size(), 1);
}

TEST_F(AssetPoolTest, SpawnsAtAPlaceBeforeShowing) {
    const engine::Vector3 position{1.0f, 2.0f, 3.0f};
    Crate* crate = pools().Spawn<Crate>(position, engine::kIdentityRotation, "red");
    EXPECT_TRUE(crate->gameObject().activeSelf());
    EXPECT_EQ(crate->transform().position(), position);
}

TEST_F(AssetPoolTest, SpawnsByCatalogIdentifier) {
    CrateLid* lid = pools().SpawnByGuid<CrateLid>("lid-guid");
    ASSERT_NE(lid, nullptr);
    // A pool spawned by identifier is stored under that identifier, not under the full id
    // "CrateLid".
    EXPECT_NE(pools().FindPool("lid-guid"), nullptr);
}

TEST_F(AssetPoolTest, ASpawnOfAnUnlistedKeyOrAMissingComponentStoresNoPool) {
    EXPECT_THROW(pools().Spawn<Crate>("green"), std::out_of_range);
    EXPECT_EQ(pools().FindPool("Crate_green"), nullptr);
    // The lid template has no Crate component, so the spawn fails, and the pool must not stay
    // behind under that identifier.
    EXPECT_THROW(pools().SpawnByGuid<Crate>("lid-guid"), std::invalid_argument);
    EXPECT_EQ(pools().FindPool("lid-guid"), nullptr);
}

TEST_F(AssetPoolTest, APoolPastItsMaximumGrowsWithAWarning) {
    z_AssetRegistryPool small("Small", *Prototype("Crate").GetComponent<Crate>(), 2, 2);
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    small.Init(parent.transform());
    std::vector<Crate*> handedOut;
    // Five requests against a maximum of 2 are all served. The final maximum of 8 fits doubling,
    // from 2 to 4 at the third request and from 4 to 8 at the fifth, while only the five needed
    // instances are made.
    for (int i = 0; i < 5; ++i) handedOut.push_back(small.GetNext<Crate>(true));

    EXPECT_EQ(small.size(), 5);
    EXPECT_EQ(small.maxSize(), 8);
    EXPECT_TRUE(log().Contains("past its maximum size of 2", engine::LogLevel::Warning));
    for (Crate* crate : handedOut) small.Release(*crate);
    EXPECT_EQ(small.FreeCount(), 5);
}

TEST_F(AssetPoolTest, ReleasingAForeignObjectDestroysItAndAMissingOneDoesNothing) {
    auto& stray = engine::SceneObject::Create("Stray").AddComponent<Crate>();
    // Held as a Ref because the object is destroyed during the test, and the check below must
    // still be able to ask about it.
    const engine::Ref<engine::SceneObject> strayObject = &stray.gameObject();
    pools().Release(nullptr);
    pools().Release(&stray);
    EXPECT_TRUE(log().Contains("Your trying to return object to pool Stray, but it's not from pool",
                               engine::LogLevel::Warning));
    app().Step();
    EXPECT_FALSE(strayObject);

    z_AssetRegistryPool direct("Direct", *Prototype("Crate").GetComponent<Crate>(), 0);
    direct.Init(engine::SceneObject::Create("Parent").transform());
    // The manager destroys foreign objects, but a pool asked directly refuses them with an
    // exception.
    EXPECT_THROW(direct.Release(engine::SceneObject::Create("Other")), std::out_of_range);
}

TEST_F(AssetPoolTest, AReturnComponentGivesItsObjectBackAfterItsDelayOrWhenDisabled) {
    // Spawned inactive so that the return component is in place before the object is first
    // activated; its delay then runs from the activation.
    Crate* crate = pools().Spawn<Crate>("red", false);
    auto& timer = crate->gameObject().AddComponent<z_ReturnMeToAssetRegistryPool>();
    crate->gameObject().SetActive(true);
    app().StepSeconds(0.5f);
    EXPECT_TRUE(crate->gameObject().activeSelf());
    // In total 1.1 s have now passed. The object was still active after 0.5 s, so the default
    // delay lies between the two.
    app().StepSeconds(0.6f);
    EXPECT_FALSE(crate->gameObject().activeSelf());
    EXPECT_EQ(pool().FreeCount(), 1);

    ASSERT_EQ(pools().Spawn<Crate>("red"), crate);
    // Disabling the component returns the object at once. The pending delayed call must be
    // cancelled too, or it could take the object back from a later user.
    timer.SetEnabled(false);
    EXPECT_FALSE(crate->gameObject().activeSelf());
    EXPECT_FALSE(engine::IsInvoking(timer, "ReturnToPool"));
}

TEST_F(AssetPoolTest, DestroyGoReturnsARegistryItemToThePoolsOrDestroysIt) {
    Crate* crate = pools().Spawn<Crate>("red");
    auto& pooled = crate->gameObject().AddComponent<Disposable>();
    pooled.DestroyGo(true);
    EXPECT_FALSE(crate->gameObject().activeSelf());
    // A pooled instance is only switched off, so the pool can hand it out again.
    EXPECT_FALSE(crate->gameObject().IsDestroyed());

    const engine::Ref<engine::SceneObject> neverSpawned = &engine::SceneObject::Create("Loose");
    // The registry item component marks the object as poolable, but no pool made it, so the return
    // attempt warns and the object is destroyed.
    neverSpawned->AddComponent<z_AssetRegistryItem>();
    neverSpawned->AddComponent<Disposable>().DestroyGo(true);
    EXPECT_TRUE(log().Contains("but it's not from pool", engine::LogLevel::Warning));

    engine::SceneObject& fromCatalogs = engine::SceneObject::Create("Downloaded");
    // Objects known to the catalogs as their instances are released through them, which the
    // released list records by name.
    catalogs->AddInstance(fromCatalogs);
    fromCatalogs.AddComponent<Disposable>().DestroyGo(false);
    EXPECT_EQ(catalogs->released(), std::vector<std::string>{"Downloaded"});

    app().Step();
    EXPECT_FALSE(neverSpawned);
}

}  // namespace
}  // namespace asset_test
