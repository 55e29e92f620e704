/*
 * Guards a save by comparing the version in the stored file's header with the newest one in the
 * record type's chain.
 */
#include "game/utils/files/z_FileSystem.hpp"

#include <stdexcept>

void z_FileSystem::RefuseToReplaceNewerVersion(std::string_view filename, std::type_index type) const {
    const std::optional<int32_t> newest = z_MigratableTable::NewestVersionOfChain(type);
    // Without a chain there is no version to compare, so the file is not even read.
    if (!newest) return;
    const std::optional<std::vector<uint8_t>> existing = ReadBytesSync(filename);
    if (!existing) return;
    const int32_t version = z_MigratableFileHeader::GetVersion(*existing);
    // Equal versions pass: with a newest of 3, a stored 2 or 3 may be replaced and a 4 throws.
    if (version > *newest)
        throw std::runtime_error("'" + GetFullPath(filename) + "' holds version " + std::to_string(version) +
                                 ", newer than this program knows (" + std::to_string(*newest) +
                                 "); it is not overwritten");
}
