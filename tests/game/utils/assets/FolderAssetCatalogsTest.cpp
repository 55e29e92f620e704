/*
 * Checks loading through a catalog set built over two temporary folders, where each JSON file is
 * one entry and the file name without its extension is the identifier. The fixture's constructor
 * writes the entries and registers a factory for the data asset. Most tests then go through Load,
 * which blocks until the result is there; the last one steps the app instead, so that the
 * completion can run on the main thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "game/utils/assets/z_FolderAssetCatalogs.hpp"
#include "tests/game/utils/assets/AssetTestTypes.hpp"
#include "tests/support/TempFolder.hpp"

namespace asset_test {
namespace {

class FolderAssetCatalogsTest : public AssetTest {
protected:
    FolderAssetCatalogsTest() {
        Write(first_, "crate", R"({"template": "Crate"})");
        Write(first_, "broken", R"({"template": 7})");
        // Listed in both folders under different templates, so the result shows which folder won:
        // Crate from the first, not Lid.
        Write(second_, "crate", R"({"template": "Lid"})");
        Write(second_, "tuning", R"({"dataAsset": "Tuning"})");
        z_BuiltInAssets::Current().Register("Tuning", [] { return std::make_unique<Tuning>(); });
    }

    static void Write(const testing_support::TempFolder& folder, const std::string& guid,
                      const std::string& text) {
        std::ofstream(folder.path() / (guid + ".json")) << text;
    }

    // Loads and waits for the result.
    engine::Object* Load(bool dataAsset, const std::string& guid) {
        const auto load = dataAsset ? catalogs_.LoadDataAsset({guid}) : catalogs_.LoadTemplate({guid});
        loads_.push_back(load);
        load->Wait();
        return load->Result();
    }

    testing_support::TempFolder first_;
    testing_support::TempFolder second_;
    // Takes the paths of both folders, so it must stay declared after them. It is also built
    // before the constructor body writes the entries, so the tests hold only if files are looked
    // up at load time.
    z_FolderAssetCatalogs catalogs_{{first_.path(), second_.path()}};
    // Keeps each handle until the test ends, because Load returns a raw pointer after its own
    // handle is gone.
    std::vector<std::shared_ptr<z_CatalogLoad>> loads_;
};

TEST_F(FolderAssetCatalogsTest, TheFirstFolderThatListsAnAssetDeliversIt) {
    EXPECT_EQ(Load(false, "crate"), &Prototype("Crate"));
    auto* tuning = dynamic_cast<Tuning*>(Load(true, "tuning"));
    ASSERT_NE(tuning, nullptr);
    EXPECT_NE(Load(true, "tuning"), tuning);  // each load makes its own data asset
}

TEST_F(FolderAssetCatalogsTest, AnUnlistedAssetDeliversNothingAndABrokenEntryFails) {
    EXPECT_EQ(Load(false, "missing"), nullptr);
    EXPECT_TRUE(log().Contains("no catalog lists the asset 'missing'", engine::LogLevel::Error));
    EXPECT_THROW(Load(false, "broken"), std::runtime_error);
    // The entry exists but names a template, so asking for it as a data asset throws instead of
    // giving null.
    EXPECT_THROW(Load(true, "crate"), std::runtime_error);
}

TEST_F(FolderAssetCatalogsTest, AnIdentifierThatWouldLeaveItsFolderFails) {
    EXPECT_THROW(Load(false, "../crate"), std::invalid_argument);
    EXPECT_THROW(Load(false, ""), std::invalid_argument);
}

TEST_F(FolderAssetCatalogsTest, AnAsynchronousLoadCompletesOnTheMainThread) {
    const auto load = catalogs_.LoadTemplate({"crate"});
    engine::Task<> done = Completion(load);
    // The entry is read on a worker thread: step frames for at most five real seconds.
    for (int frame = 0; frame < 5000 && !done.IsCompleted(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app().Step();
    }
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(load->Result(), &Prototype("Crate"));
}

}  // namespace
}  // namespace asset_test
