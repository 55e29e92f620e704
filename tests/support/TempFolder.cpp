/*
 * Creates a uniquely named folder and deletes it on destruction.
 */
#include "tests/support/TempFolder.hpp"

#include <stdlib.h>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "driftwood-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("could not make a temporary folder");
    // mkdtemp has written the real name over the X's in place.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
