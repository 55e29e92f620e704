/*
 * Checks how the asset preloader turns requests by name or address into downloads, shares them
 * between callers and reports failures. A request goes to a chain of downloaders in the order they
 * were added, and its answer returns through a completion callback, some frames later or within
 * the call if the outcome is known. Most tests put scripted downloaders into that chain, count the
 * attempts and collect the answers in a vector. The registry filled by the fixture decides which
 * names exist at all. The last tests cover the users of the preloader: islands, material
 * preloading, the progress display and the material changer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/core/assets/ContentCatalogDownloader.hpp"
#include "game/core/assets/MaterialDlcChanger.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/support/TestApp.hpp"

namespace assets_preloader_test {
namespace {

using Code = IslandLoadResultCode;

// Answers each Get a frame later: with the asset when `succeeds`, else with `failure` and nothing.
class ScriptedDownloader : public IDownloader {
public:
    bool succeeds = true;
    Code failure = Code::BundleUnavailable;
    int gets = 0;
    std::vector<std::string> islandsFreed;
    int freed = 0;

    // A coroutine that takes the asset by value, because its name is still needed after the wait,
    // when the caller's object may be gone.
    engine::Routine Get(DownloadableAssetBase asset, AssetCompletion completion,
                        AssetProgress progress) override {
        ++gets;
        // The progress callback is optional, and calling an empty one would throw.
        if (progress) progress(0.5f);
        co_await engine::WaitForNextFrame();
        // The switch is read after the wait, so the value in force when the answer is due decides
        // the outcome.
        if (succeeds)
            completion({Code::NoError, std::make_shared<engine::Material>("Standard", asset.assetName)});
        else
            completion({failure, nullptr});
    }
    void FreeMemory() override { ++freed; }
    void FreeMemoryIslandLoad(const DownloadableAssetBase& asset) override {
        islandsFreed.push_back(asset.assetName);
    }
};

class AssetsPreloaderTest : public testing_support::AppTest {
protected:
    AssetsPreloaderTest() {
        engine::SceneObject& object = engine::SceneObject::Create("preloader");
        preloader = &object.AddComponent<AssetsPreloader>();
        // The names set here are the only ones the tests can ask for by registry. Their number
        // matters too, since the preloading test counts the downloads that follow from them.
        preloader->registry->materials = {Material("Wood"), Material("Wood_2")};
        preloader->registry->entities = {Entity("Island1Root")};
        preloader->registry->customizationObjects = {Entity("HatRed")};
    }

    // The asset name and the address are kept distinct: GetMaterial looks up "Wood", while the
    // template calls use the form "catalog/HatRed".
    static DownloableMaterial Material(const std::string& name) {
        DownloableMaterial material;
        material.assetReference = "catalog/" + name;
        material.bundleName = "pack";
        material.assetName = name;
        return material;
    }
    static DownloableEntity Entity(const std::string& name) {
        DownloableEntity entity;
        entity.assetReference = "catalog/" + name;
        entity.bundleName = "pack";
        entity.assetName = name;
        return entity;
    }
    // The order of the calls is the order of the chain. The component belongs to the preloader's
    // object, and the reference returned lets a test script it and read its counts.
    ScriptedDownloader& AddScripted() {
        ScriptedDownloader& downloader = preloader->gameObject().AddComponent<ScriptedDownloader>();
        preloader->downloaders.emplace_back(&downloader);
        return downloader;
    }
    using MaterialResponse = AssetDownloadResponse<engine::Material>;
    // The callback holds a reference to the vector, so the vector has to outlive every frame in
    // which an answer may arrive.
    AssetsPreloader::Completion<engine::Material> Keep(std::vector<MaterialResponse>& into) {
        return [&into](const MaterialResponse& response) { into.push_back(response); };
    }

    AssetsPreloader* preloader = nullptr;
};

TEST_F(AssetsPreloaderTest, RequestsForOneAssetShareOneDownload) {
    ScriptedDownloader& downloader = AddScripted();
    std::vector<MaterialResponse> answers;
    preloader->GetMaterial("Wood", Keep(answers));
    preloader->GetMaterial("Wood", Keep(answers));
    preloader->GetMaterial("Wood_2", Keep(answers));
    app().Step(2);
    // Three requests for two names lead to two downloads. The second request for Wood joins the
    // first, and both receive the same material object, not equal copies.
    EXPECT_EQ(downloader.gets, 2) << "one per asset name";
    ASSERT_EQ(answers.size(), 3u);
    ASSERT_NE(answers[0].result, nullptr) << engine::EnumName(answers[0].code);
    EXPECT_EQ(answers[0].result, answers[1].result);
    EXPECT_EQ(answers[0].result->name(), "Wood");
    EXPECT_EQ(answers[2].result->name(), "Wood_2");
    EXPECT_EQ(preloader->FindRequest("Wood")->status, AssetDownloadStatus::Done);
}

TEST_F(AssetsPreloaderTest, AFinishedAssetIsAnsweredAtOnceUntilMemoryIsFreed) {
    ScriptedDownloader& downloader = AddScripted();
    std::vector<MaterialResponse> answers;
    preloader->GetMaterial("Wood", Keep(answers));
    app().Step(2);
    // No frame is stepped between this call and the check of its answer, so the result must come
    // from the finished request.
    preloader->GetMaterial("Wood", Keep(answers));
    ASSERT_EQ(answers.size(), 2u) << "answered in the call";
    EXPECT_EQ(downloader.gets, 1);

    // Freeing forgets the finished request as well as telling the downloader. The next call for
    // Wood therefore starts a second download and is answered only after some frames.
    preloader->FreeMemory();
    EXPECT_EQ(downloader.freed, 1);
    EXPECT_EQ(preloader->FindRequest("Wood"), nullptr);
    preloader->GetMaterial("Wood", Keep(answers));
    app().Step(2);
    EXPECT_EQ(downloader.gets, 2);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(AssetsPreloaderTest, FreeingMemoryStopsDownloadsInFlight) {
    AddScripted();
    std::vector<MaterialResponse> answers;
    preloader->GetMaterial("Wood", Keep(answers));
    // The download is still waiting for its frame when memory is freed. Its caller then hears
    // nothing at all, not even a failure, although three frames would have been enough for an
    // answer.
    preloader->FreeMemory();
    app().Step(3);
    EXPECT_TRUE(answers.empty());
}

struct RetryCase {
    int downloaders;
    bool online;
    // One count for each downloader, in chain order.
    std::vector<int> expectedGets;
    Code expectedCode;
};
// GoogleTest finds this function through the namespace of RetryCase, so it must stay beside the
// type; it then prints a failing case in words and not as raw bytes.
void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.downloaders << " downloaders " << (c.online ? "online" : "offline");
}

class AssetsRetryTest : public AssetsPreloaderTest, public testing::WithParamInterface<RetryCase> {};

TEST_P(AssetsRetryTest, FailuresAreRetriedThenPassedDownTheChain) {
    const RetryCase& c = GetParam();
    std::vector<ScriptedDownloader*> chain;
    for (int i = 0; i < c.downloaders; ++i) chain.push_back(&AddScripted());
    for (ScriptedDownloader* downloader : chain) downloader->succeeds = false;
    if (!c.online) app().application().internetReachability = engine::NetworkReachability::NotReachable;

    std::vector<MaterialResponse> answers;
    preloader->GetMaterial("Wood", Keep(answers));
    // Each attempt takes about a frame, and the longest case makes 5 + 6 = 11 of them, so 20
    // frames leave room to spare.
    app().Step(20);
    std::vector<int> gets;
    for (ScriptedDownloader* downloader : chain) gets.push_back(downloader->gets);
    EXPECT_EQ(gets, c.expectedGets);
    ASSERT_EQ(answers.size(), 1u);
    // The code is the preloader's own verdict: the scripted downloaders fail with
    // BundleUnavailable, yet the caller receives the code from the table.
    EXPECT_EQ(answers[0].code, c.expectedCode) << "the waiting caller hears the failure";
    EXPECT_EQ(answers[0].result, nullptr);
    preloader->GetMaterial("Wood", Keep(answers));
    // Read without stepping, so the failed request has to answer a late caller inside the call,
    // without trying the chain again.
    EXPECT_EQ(answers[1].code, c.expectedCode) << "and so does a later one";
}

// Online, the first downloader is asked 5 times, and a second one, if present, another 6 before
// the request fails. Offline, one attempt settles it: the second downloader is never asked and the
// code names the network.
INSTANTIATE_TEST_SUITE_P(Chains, AssetsRetryTest,
                         testing::Values(RetryCase{1, true, {5}, Code::UnknowError},
                                         RetryCase{2, true, {5, 6}, Code::UnknowError},
                                         RetryCase{2, false, {1, 0}, Code::NetworkError}));

// With nobody to ask there is nothing to wait for, so the failure arrives before GetMaterial
// returns.
TEST_F(AssetsPreloaderTest, AnEmptyChainFailsAtOnce) {
    std::vector<MaterialResponse> answers;
    preloader->GetMaterial("Wood", Keep(answers));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, Code::UnknowError);
}

TEST_F(AssetsPreloaderTest, UnknownAssetsThrow) {
    EXPECT_THROW(
        {
            try {
                preloader->GetMaterial("Glass", {});
            } catch (const std::runtime_error& error) {
                // The message is checked here and the exception thrown on, because the surrounding
                // macro must still see it leave the block.
                EXPECT_STREQ(error.what(), "Not found materials with asset name : Glass");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(AssetsPreloader::GetGameTemplate("catalog/Nothing", {}), std::runtime_error);
}

TEST_F(AssetsPreloaderTest, TheCatalogDeliversTemplatesByAddressThroughTheBuiltChain) {
    // The template is registered under the same address that the request uses below; the chain
    // that AddDownloaderService builds finds it there.
    ContentCatalog::Current().Register("catalog/HatRed", std::make_shared<GameTemplate>("HatRed"));
    preloader->AddDownloaderService();
    ASSERT_EQ(preloader->downloaders.size(), 1u) << "no store packs on this device";
    std::shared_ptr<GameTemplate> delivered;
    std::vector<float> progress;
    AssetsPreloader::GetGameTemplate(
        "catalog/HatRed",
        [&](const AssetDownloadResponse<GameTemplate>& response) { delivered = response.result; },
        [&](float fraction) { progress.push_back(fraction); });
    app().Step(2);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->templateName, "HatRed");
    EXPECT_FALSE(progress.empty());
}

TEST_F(AssetsPreloaderTest, AFailedIslandDropsItsWaitersAndItsBundle) {
    IslandManager& islands = engine::SceneObject::Create("islands").AddComponent<IslandManager>();
    // The route's asset name matches the entity in the registry, which ties the island to a
    // request that the preloader knows.
    islands.islands = {
        {IslandRouteListData::IslandType::Island1, "catalog/Island1Root", "islands", "Island1Root"}};
    ScriptedDownloader& downloader = AddScripted();
    downloader.succeeds = false;
    Code code = Code::NoError;
    AssetsPreloader::GetIslandTemplate(
        {}, [&](const AssetDownloadResponse<GameTemplate>& response) { code = response.code; });
    // Long enough for the five attempts that a single failing downloader gets.
    app().Step(10);
    EXPECT_EQ(code, Code::UnknowError);
    EXPECT_EQ(downloader.islandsFreed, std::vector<std::string>{"Island1Root"});
    // The failed request itself remains and can be looked up; only its list of waiting callbacks
    // has been emptied.
    EXPECT_TRUE(preloader->FindRequest("Island1Root")->action.empty());
}

TEST_F(AssetsPreloaderTest, PreloadingEndsWhenEveryMaterialAndModelIsDone) {
    ScriptedDownloader& downloader = AddScripted();
    const engine::RoutineHandle preload = preloader->StartRoutine(preloader->PreloadSurvivalMaterials());
    EXPECT_TRUE(preload.IsRunning());
    // All downloads finish within three frames. Only three of the four registry entries are
    // fetched, so preloading does not take in everything the registry lists.
    app().Step(3);
    EXPECT_FALSE(preload.IsRunning());
    EXPECT_EQ(downloader.gets, 3) << "two materials and one model";
}

TEST_F(AssetsPreloaderTest, TheShownProgressNeverGoesBackAndCreepsWhileLoading) {
    preloader->SetProgress(40.0f);
    // A lower value is ignored, so the display stays at 40.
    preloader->SetProgress(10.0f);
    EXPECT_FLOAT_EQ(preloader->loadingProgress, 40.0f);
    preloader->isStartingLoading = true;
    // Seven frames of 0.25 make 1.75 seconds, still short of a step; the eighth reaches 2.0 and
    // adds one. A quarter is exact in binary, so the sum lands on the limit without rounding.
    app().SetFrameDeltaTime(0.25f);
    app().Step(7);
    EXPECT_FLOAT_EQ(preloader->loadingProgress, 40.0f);
    app().Step(1);
    EXPECT_FLOAT_EQ(preloader->loadingProgress, 41.0f) << "one step per two seconds";
}

TEST_F(AssetsPreloaderTest, TheMaterialChangerPutsDeliveredMaterialsOnItsRenderers) {
    AddScripted();
    engine::SceneObject& object = engine::SceneObject::Create("deck");
    engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
    engine::SceneObject& holder = engine::SceneObject::Create("changer");
    // The object stays inactive while its component is added and given its data. Activating it
    // afterwards lets the changer start with the full list.
    holder.SetActive(false);
    MaterialDlcChanger& changer = holder.AddComponent<MaterialDlcChanger>();
    // Only the first entry is complete. The second has no renderer and the third names an unknown
    // material; neither may keep Wood from its renderer, and the unknown name must end in the log
    // and not in an exception.
    changer.MaterialDlcDatas = {
        {engine::Ref<engine::Renderer>(&renderer), "Wood"}, {{}, "Wood_2"}, {{}, "Glass"}};
    holder.SetActive(true);
    app().Step(2);
    ASSERT_NE(renderer.sharedMaterial(), nullptr);
    EXPECT_EQ(renderer.sharedMaterial()->name(), "Wood");
    EXPECT_TRUE(log().Contains("Not found materials with asset name : Glass", engine::LogLevel::Error));
}

}  // namespace
}  // namespace assets_preloader_test
