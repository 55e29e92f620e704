#pragma once

#include <string>
#include <string_view>

namespace Scripts::Utils::Sugar {

class SavableHelper {
public:
    static constexpr std::string_view encryptTag = "?encrypt=true";

    // Appends the encryption tag when `hasEncrypt`, whatever the path already ends with.
    static void AddEncryptTagIfSupported(std::string& fileName, bool hasEncrypt) {
        if (hasEncrypt) fileName += encryptTag;
    }
};

}  // namespace Scripts::Utils::Sugar
