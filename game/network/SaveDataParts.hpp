#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/NetValue.hpp"

// One message of a world or player-record transfer.
struct SaveDataPart {
    engine::Bytes bytes;
    int32_t partNumber = 1;  // from 1
    int32_t partCount = 1;
    // The text's length when the parts carry gzip data; 0 when they carry the text itself.
    int32_t originalDataLength = 0;
};

namespace save_data_parts {

// The most bytes one part carries.
inline constexpr size_t kPartBytes = 32759;
// The largest world or record text a transfer may carry.
inline constexpr size_t kMaxSaveTextBytes = size_t{16} * 1024 * 1024;

// Consecutive pieces of at most `size` bytes from the start; none for no bytes.
std::vector<engine::Bytes> SplitBySize(std::span<const uint8_t> bytes, size_t size);
// The text as the messages that carry it: gzipped when that is strictly shorter, cut into parts.
// Nothing for a text over the cap.
std::vector<SaveDataPart> Pack(std::string_view text);

}  // namespace save_data_parts

// The parts of one payload as they arrive, kept per sender so that two senders never mix.
class SaveDataParts {
public:
    // Stores the part; answers the whole text once the last missing part is in. A part that breaks
    // the transfer's limits is refused with a warning naming `method`; a payload that does not
    // unpack to its announced length is dropped.
    std::optional<std::string> Add(int32_t sender, SaveDataPart part, const std::string& method);
    // Parts are waiting from that sender.
    bool Pending(int32_t sender) const { return parts_.count(sender) > 0; }

private:
    std::map<int32_t, std::vector<std::optional<engine::Bytes>>> parts_;
};
