#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/serial/Record.hpp"
#include "game/utils/extensions/z_StringExtension.hpp"
#include "game/utils/files/RecordJson.hpp"
#include "game/utils/files/i_FileSystem.hpp"
#include "game/utils/singletons/TypeName.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// The older file service: named files, texts and whole records as JSON over a file system supplied
// from outside. Records named after their type live in a file of that name. It keeps answering
// while the application quits, so files can still be written then. Without a file system every
// operation but TypeToFilename throws engine::MissingReferenceError; reading throws for content that
// is not JSON, does not fit the record, or names an unregistered record type.
class z_FileManager : public z_Singleton<z_FileManager> {
public:
    static constexpr bool answersWhileQuitting = true;

    std::shared_ptr<i_FileSystem> fileSystem;
    engine::JsonWriteOptions jsonSerializerSettings;
    int32_t diskFullWaterline = 10'000'000;

    // Whether fewer bytes than the waterline are free.
    bool IsDiskFull();
    std::vector<std::string> GetFilenames(const std::string& searchPattern);
    bool IsFileExists(const std::string& filename);
    bool Write(const std::string& filename, std::span<const uint8_t> data);
    std::vector<uint8_t> ReadBytes(const std::string& filename);
    // The stored bytes as UTF-8 text.
    std::string Read(const std::string& filename);
    // The stored PNG or JPEG picture in a new texture (made 2 by 2, ARGB32, without mipmaps, and
    // given the picture's size); throws std::runtime_error when it does not decode.
    std::shared_ptr<engine::Texture2D> ReadTexture(const std::string& filename);
    void DeleteAll();

    template <class T>
    requires(!std::is_convertible_v<const T&, std::span<const uint8_t>>) bool Write(
        const std::string& filename, const T& data) {
        return Write(filename, z_StringExtension::GetBytes(
                                   engine::WriteJson(engine::ToJson(data), jsonSerializerSettings)));
    }
    template <class T>
    T Read(const std::string& filename) {
        engine::JsonProblems problems;
        T record = engine::FromJson<T>(record_json::Parse(Read(filename)), &problems);
        if (!problems.empty())
            throw std::runtime_error("Cannot read " + filename + ": " +
                                     engine::record_detail::JoinProblems(problems));
        return record;
    }

    template <class T>
    static std::string TypeToFilename() {
        return type_name::Short<T>();
    }
    template <class T>
    bool IsExists() {
        return IsFileExists(TypeToFilename<T>());
    }
    template <class T>
    bool Write(const T& data) {
        return Write(TypeToFilename<T>(), data);
    }
    template <class T>
    T Read() {
        return Read<T>(TypeToFilename<T>());
    }

protected:
    // Indented text in development builds and in the editor, compact otherwise.
    void Awake() override;

private:
    i_FileSystem& Storage();
};
