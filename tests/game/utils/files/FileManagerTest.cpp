#include <gtest/gtest.h>

#include <map>

#include "engine/core/SceneObject.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/storage/Files.hpp"
#include "game/utils/files/z_FileManager.hpp"
#include "game/utils/files/z_FileRecordTypes.hpp"
#include "tests/support/TestApp.hpp"

namespace files_test {
namespace {

class MemoryFileSystem : public i_FileSystem {
public:
    bool WriteBytes(const std::string& filename, std::span<const uint8_t> data) override {
        files[filename].assign(data.begin(), data.end());
        return true;
    }
    std::vector<uint8_t> ReadBytes(const std::string& filename) override { return files.at(filename); }
    bool IsFileExists(const std::string& filename) override { return files.contains(filename); }
    std::vector<std::string> GetFilenames(const std::string& searchPattern) override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files)
            if (engine::files::MatchesWildcard(name, searchPattern)) names.push_back(name);
        return names;
    }
    int64_t GetAvailableFreeSpace() override { return freeSpace; }
    void DeleteAll() override { files.clear(); }

    std::map<std::string, std::vector<uint8_t>> files;
    int64_t freeSpace = 1'000'000'000;
};

struct Animal {
    virtual ~Animal() = default;
    std::string name;
};
DRIFTWOOD_FIELDS(Animal, name)

struct Shark : Animal {
    int32_t teeth = 0;
};
DRIFTWOOD_FIELDS(Shark, name, teeth)

struct SaveData {
    int32_t day = 0;
    z_PolymorphicRecord<Animal> pet;
};
DRIFTWOOD_FIELDS(SaveData, day, pet)

class FileManagerTest : public testing_support::AppTest {
protected:
    FileManagerTest() : storage_(std::make_shared<MemoryFileSystem>()) {
        manager().fileSystem = storage_;
        manager().jsonSerializerSettings.indented = false;
    }
    static z_FileManager& manager() { return *z_FileManager::Instance(); }
    std::string Stored(const std::string& name) const {
        const auto& bytes = storage_->files.at(name);
        return {bytes.begin(), bytes.end()};
    }

    std::shared_ptr<MemoryFileSystem> storage_;
};

TEST_F(FileManagerTest, RecordsAreNamedAfterTheirTypeAndReadBack) {
    EXPECT_EQ(z_FileManager::TypeToFilename<SaveData>(), "SaveData");
    EXPECT_FALSE(manager().IsExists<SaveData>());
    SaveData saved;
    saved.day = 4;
    ASSERT_TRUE(manager().Write(saved));
    EXPECT_TRUE(manager().IsExists<SaveData>());
    EXPECT_EQ(Stored("SaveData"), R"({"day":4,"pet":null})");
    EXPECT_EQ(manager().Read<SaveData>().day, 4);
}

TEST_F(FileManagerTest, ADerivedMemberTravelsWithItsRegisteredTypeName) {
    z_FileRecordTypes<Animal>::Register<Shark>("Shark");
    SaveData saved;
    auto shark = std::make_shared<Shark>();
    shark->name = "Bruce";
    shark->teeth = 300;
    saved.pet.value = shark;
    ASSERT_TRUE(manager().Write(saved));
    EXPECT_EQ(Stored("SaveData"), R"({"day":0,"pet":{"$type":"Shark","name":"Bruce","teeth":300}})");
    const SaveData read = manager().Read<SaveData>();
    const auto* readShark = dynamic_cast<const Shark*>(read.pet.value.get());
    ASSERT_NE(readShark, nullptr);
    EXPECT_EQ(readShark->teeth, 300);

    auto plain = std::make_shared<Animal>();
    plain->name = "Fish";
    saved.pet.value = plain;
    ASSERT_TRUE(manager().Write(saved));
    EXPECT_EQ(Stored("SaveData"), R"({"day":0,"pet":{"name":"Fish"}})") << "the declared type needs no name";
}

TEST_F(FileManagerTest, UnknownTypeNamesAndMalformedTextAreRefused) {
    const std::string unknown = R"({"day":1,"pet":{"$type":"System.Diagnostics.Process","name":"x"}})";
    manager().Write("SaveData", std::span(reinterpret_cast<const uint8_t*>(unknown.data()), unknown.size()));
    EXPECT_THROW(manager().Read<SaveData>(), std::runtime_error);
    const std::vector<uint8_t> notJson{'n', 'o', 'p', 'e'};
    manager().Write("bad", notJson);
    EXPECT_EQ(manager().Read("bad"), "nope");
    EXPECT_THROW(manager().Read<SaveData>("bad"), std::runtime_error);
}

TEST_F(FileManagerTest, PassesTheRestToItsFileSystem) {
    manager().Write("a.txt", std::vector<uint8_t>{'a'});
    manager().Write("b.bin", std::vector<uint8_t>{'b'});
    EXPECT_EQ(manager().GetFilenames("*.txt"), std::vector<std::string>{"a.txt"});
    EXPECT_FALSE(manager().IsDiskFull());
    storage_->freeSpace = 9'999'999;
    EXPECT_TRUE(manager().IsDiskFull());
    manager().DeleteAll();
    EXPECT_FALSE(manager().IsFileExists("a.txt"));
}

TEST_F(FileManagerTest, PicturesBecomeTexturesOfTheirOwnSize) {
    engine::Texture2D picture(4, 3, engine::TextureFormat::RGBA32, false);
    manager().Write("shot.png", engine::EncodeToPNG(picture));
    const auto texture = manager().ReadTexture("shot.png");
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 3);
    EXPECT_EQ(texture->format(), engine::TextureFormat::ARGB32);
    manager().Write("bad.png", std::vector<uint8_t>{0, 1});
    EXPECT_THROW(manager().ReadTexture("bad.png"), std::runtime_error);
}

TEST_F(FileManagerTest, WithoutAFileSystemEverythingButTheNameRuleFails) {
    manager().fileSystem.reset();
    EXPECT_THROW(manager().IsFileExists("a"), engine::MissingReferenceError);
    EXPECT_THROW(manager().Write(SaveData{}), engine::MissingReferenceError);
    EXPECT_EQ(z_FileManager::TypeToFilename<Shark>(), "Shark");
}

}  // namespace
}  // namespace files_test
