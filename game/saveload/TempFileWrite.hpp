#pragma once

#include <string>
#include <string_view>

namespace Scripts::Utils::Sugar {

// Writes a text to a store path. With `useTempFile` and an existing file the text first goes to the
// path plus "Temp", which then replaces the old file in one rename, so the path always holds a
// whole file. The encryption tag, when asked for, comes after "Temp". Store failures reach the
// caller as z_SaveStoreError.
void WriteThroughTempFile(std::string_view data, const std::string& path, bool useTempFile, bool encrypt);

}  // namespace Scripts::Utils::Sugar
