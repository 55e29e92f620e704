/*
 * Covers how an asset link picks a loader from its flags and how that loader caches what it
 * delivers. Catalog links are driven through scripted catalogs, where a test supplies the
 * delivering function, completes pending loads by hand and counts the loads. The central
 * distinction is between a load that delivered an object of the wrong kind, which is cached as
 * none, and one that delivered nothing or threw, which is forgotten and tried again. Links to
 * assets inside the build take a separate path with no load at all.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/utils/assets/z_AssetLink.hpp"
#include "game/utils/assets/z_CatalogLinkLoader.hpp"
#include "game/utils/components/NotImplementedError.hpp"
#include "tests/game/utils/assets/AssetTestTypes.hpp"

namespace asset_test {
namespace {

class AssetLinkTest : public AssetTest {
protected:
    // Makes a link that the catalogs answer with the Crate template. Tests that need another
    // outcome call Set again for the same identifier, which replaces this answer.
    z_AssetLink TemplateLink() {
        z_AssetLink link;
        link.guid = "crate-guid";
        link.isCatalogAsset = true;
        catalogs->Set("crate-guid", [] { return &Prototype("Crate"); });
        return link;
    }
};

TEST_F(AssetLinkTest, TheLoaderIsChosenOnceFromTheFlags) {
    z_AssetLink link = TemplateLink();
    i_AssetLinkLoader& first = link.loader();
    // The same address twice means the loader is kept in the link; its cache and its load under
    // way would be lost if each call made a new one.
    EXPECT_EQ(&first, &link.loader());
    EXPECT_NE(dynamic_cast<z_CatalogAssetLinkLoader*>(&first), nullptr);
}

TEST_F(AssetLinkTest, TwoAsynchronousRequestsShareOneLoad) {
    z_AssetLink link = TemplateLink();
    engine::Task<Crate*> first = link.loader().GetAsync<Crate>();
    engine::Task<Crate*> second = link.loader().GetAsync<Crate>();
    EXPECT_FALSE(link.loader().IsLoaded());

    // Completing the load delivers the object; the step then lets both waiting tasks resume with
    // it.
    catalogs->CompletePending();
    app().Step();

    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(first.Result(), Prototype("Crate").GetComponent<Crate>());
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(catalogs->LoadCount("crate-guid"), 1);
    EXPECT_TRUE(link.loader().IsLoaded());
}

TEST_F(AssetLinkTest, ASynchronousRequestJoinsTheLoadUnderWay) {
    z_AssetLink link = TemplateLink();
    engine::Task<Crate*> pending = link.loader().GetAsync<Crate>();

    // The synchronous call finishes the pending load instead of starting a second one, so the
    // count stays at 1 and both callers get the same component.
    Crate* now = link.loader().GetSync<Crate>();
    app().Step();

    EXPECT_EQ(now, Prototype("Crate").GetComponent<Crate>());
    ASSERT_TRUE(pending.IsCompletedSuccessfully());
    EXPECT_EQ(pending.Result(), now);
    EXPECT_EQ(catalogs->LoadCount("crate-guid"), 1);
}

TEST_F(AssetLinkTest, ATemplateWithoutTheComponentStaysLoadedAsNone) {
    z_AssetLink link = TemplateLink();
    EXPECT_EQ(link.loader().GetSync<CrateLid>(), nullptr);
    EXPECT_TRUE(link.loader().IsLoaded());
    // None is a cached answer here: the template arrived but has no CrateLid, so asking again
    // starts no new load.
    EXPECT_EQ(link.loader().GetSync<CrateLid>(), nullptr);
    EXPECT_EQ(catalogs->LoadCount("crate-guid"), 1);
}

TEST_F(AssetLinkTest, AskingForAnotherTypeThanTheCachedOneIsACastFailure) {
    z_AssetLink link = TemplateLink();
    ASSERT_NE(link.loader().GetSync<Crate>(), nullptr);
    // The cache already holds a Crate, so a request for an unrelated type throws instead of
    // answering null.
    EXPECT_THROW(link.loader().GetSync<Hinge>(), InvalidCastError);
}

TEST_F(AssetLinkTest, ALoadThatDeliveredNothingIsForgottenAndTriedAgain) {
    z_AssetLink link = TemplateLink();
    catalogs->Set("crate-guid", [] { return nullptr; });
    EXPECT_EQ(link.loader().GetSync<Crate>(), nullptr);
    // Unlike a template without the component, an empty delivery leaves the link unloaded, so the
    // next request loads again and the count reaches 2.
    EXPECT_FALSE(link.loader().IsLoaded());

    catalogs->Set("crate-guid", [] { return &Prototype("Crate"); });
    EXPECT_NE(link.loader().GetSync<Crate>(), nullptr);
    EXPECT_EQ(catalogs->LoadCount("crate-guid"), 2);
}

TEST_F(AssetLinkTest, AFailedLoadReachesEveryWaitingRequestAndIsTriedAgain) {
    z_AssetLink link = TemplateLink();
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    catalogs->Set("crate-guid", []() -> engine::Object* { throw std::runtime_error("offline"); });
    engine::Task<Crate*> first = link.loader().GetAsync<Crate>();
    engine::Task<Crate*> second = link.loader().GetAsync<Crate>();
    catalogs->CompletePending();
    app().Step();
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THROW(first.Result(), std::runtime_error);
    EXPECT_THROW(second.Result(), std::runtime_error);
    // The failed load must also be cleared from the loader, or later requests would join it
    // instead of starting a new one.
    EXPECT_FALSE(dynamic_cast<z_CatalogLinkLoader&>(link.loader()).loading());

    catalogs->Set("crate-guid", [] { return &Prototype("Crate"); });
    EXPECT_NE(link.loader().GetSync<Crate>(), nullptr);
    EXPECT_EQ(catalogs->LoadCount("crate-guid"), 2);
}

TEST_F(AssetLinkTest, ADataAssetOfAnotherTypeIsCachedAsNone) {
    Tuning tuning;
    z_AssetLink link;
    link.guid = "tuning";
    link.isCatalogAsset = true;
    link.isDataAsset = true;
    catalogs->Set("tuning", [&tuning] { return &tuning; });

    EXPECT_EQ(link.loader().GetSync<OtherTuning>(), nullptr);
    EXPECT_TRUE(link.loader().IsLoaded());
    // The first request fixed the cached answer as none, so even the matching type now gets null,
    // without a cast failure.
    EXPECT_EQ(link.loader().GetSync<Tuning>(), nullptr);
}

TEST_F(AssetLinkTest, AnAssetInsideTheBuildIsAlwaysLoadedAndHasNoAsynchronousForm) {
    z_AssetLink missing;
    // With no flags set the link stands for an asset inside the build, which counts as loaded even
    // when it is null.
    EXPECT_TRUE(missing.loader().IsLoaded());
    EXPECT_EQ(missing.loader().GetSync<Tuning>(), nullptr);

    Tuning tuning;
    z_AssetLink link;
    link.asset = &tuning;
    EXPECT_EQ(link.loader().GetSync<Tuning>(), &tuning);
    EXPECT_THROW(link.loader().GetSync<OtherTuning>(), InvalidCastError);
    // The call itself does not throw; the error is stored in the task and surfaces when Result is
    // read.
    engine::Task<Tuning*> async = link.loader().GetAsync<Tuning>();
    ASSERT_TRUE(async.IsFaulted());
    EXPECT_THROW(async.Result(), NotImplementedError);
}

}  // namespace
}  // namespace asset_test
