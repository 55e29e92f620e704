/*
 * Sets out, as pure virtual functions, a storage that reads and writes whole files by name, so
 * that callers depend on no particular implementation.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The storage that the file manager works on; supplied from outside.
class i_FileSystem {
public:
    virtual ~i_FileSystem() = default;
    virtual bool WriteBytes(const std::string& filename, std::span<const uint8_t> data) = 0;
    virtual std::vector<uint8_t> ReadBytes(const std::string& filename) = 0;
    virtual bool IsFileExists(const std::string& filename) = 0;
    virtual std::vector<std::string> GetFilenames(const std::string& searchPattern) = 0;
    virtual int64_t GetAvailableFreeSpace() = 0;
    virtual void DeleteAll() = 0;

protected:
    // Construction and copying are left to deriving classes, so an object cannot be copied or
    // assigned through this interface alone.
    i_FileSystem() = default;
    i_FileSystem(const i_FileSystem&) = default;
    i_FileSystem& operator=(const i_FileSystem&) = default;
};
