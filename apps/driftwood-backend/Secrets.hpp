#pragma once

#include <string>
#include <string_view>

namespace driftwood_backend {

// `bytes` random bytes from the system's source as lower-case hex; throws when the source fails.
std::string RandomHex(size_t bytes);
// A random version-4 identifier in its 36-character lower-case text.
std::string RandomId();
// A recovery code: 12 characters of an alphabet without look-alikes.
std::string RandomRecoveryCode();
// A whole number from 0 to `upTo` inclusive.
int RandomBelowOrEqual(int upTo);
// Lower-case hex SHA-256 of the text: how tokens and codes are kept.
std::string Sha256Hex(std::string_view text);

}  // namespace driftwood_backend
