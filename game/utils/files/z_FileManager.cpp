/*
 * Passes file operations on to the file system assigned from outside, with Storage() as the one
 * gate that throws while none is set. Read and ReadTexture both decode what ReadBytes returns, so
 * a change there reaches texts and pictures alike.
 */
#include "game/utils/files/z_FileManager.hpp"

#include "engine/core/App.hpp"
#include "engine/render/ImageConversion.hpp"

void z_FileManager::Awake() {
    z_Singleton::Awake();
    const engine::Application& application = engine::App::Current().application();
    // Overwrites any indentation chosen before Awake; a caller that wants another has to set it
    // afterwards.
    jsonSerializerSettings.indented =
        application.isDevelopmentBuild || application.platform == engine::RuntimePlatform::Editor;
}

i_FileSystem& z_FileManager::Storage() {
    if (!fileSystem) throw engine::MissingReferenceError("The file manager has no file system");
    return *fileSystem;
}

bool z_FileManager::IsDiskFull() {
    // The comparison is strict: with the default waterline, exactly 10000000 free bytes do not
    // count as full, while 9999999 do.
    return Storage().GetAvailableFreeSpace() < diskFullWaterline;
}

std::vector<std::string> z_FileManager::GetFilenames(const std::string& searchPattern) {
    return Storage().GetFilenames(searchPattern);
}

bool z_FileManager::IsFileExists(const std::string& filename) {
    return Storage().IsFileExists(filename);
}

bool z_FileManager::Write(const std::string& filename, std::span<const uint8_t> data) {
    return Storage().WriteBytes(filename, data);
}

std::vector<uint8_t> z_FileManager::ReadBytes(const std::string& filename) {
    return Storage().ReadBytes(filename);
}

std::string z_FileManager::Read(const std::string& filename) {
    return z_StringExtension::ToStringFromBytes(ReadBytes(filename));
}

std::shared_ptr<engine::Texture2D> z_FileManager::ReadTexture(const std::string& filename) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32, false);
    if (!engine::LoadImage(*texture, ReadBytes(filename)))
        throw std::runtime_error("The picture " + filename + " does not decode");
    return texture;
}

void z_FileManager::DeleteAll() {
    Storage().DeleteAll();
}
