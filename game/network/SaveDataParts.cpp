/*
 * Cuts a save text into messages of bounded size and joins them again on the receiving side.
 * `Pack` compresses where that helps and numbers the pieces; `SaveDataParts::Add` checks an
 * arriving part, files it under its sender and part number, and answers the text once no slot is
 * empty. Both ends share one convention: a length of 0 marks plain text, while any other length
 * marks gzip data and must equal the unpacked size.
 */
#include "game/network/SaveDataParts.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/serial/Gzip.hpp"

namespace save_data_parts {

// `size` must be above zero, since the start advances by it. 70000 bytes cut at 32759 give pieces
// of 32759, 32759 and 4482.
std::vector<engine::Bytes> SplitBySize(std::span<const uint8_t> bytes, size_t size) {
    std::vector<engine::Bytes> pieces;
    for (size_t start = 0; start < bytes.size(); start += size) {
        const size_t length = std::min(size, bytes.size() - start);
        pieces.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                            bytes.begin() + static_cast<std::ptrdiff_t>(start + length));
    }
    return pieces;
}

std::vector<SaveDataPart> Pack(std::string_view text) {
    if (text.size() > kMaxSaveTextBytes) {
        engine::LogError("A save text of " + std::to_string(text.size()) +
                         " bytes is over the transfer's cap");
        return {};
    }
    const std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    engine::Bytes packed = engine::GzipCompress(raw);
    // An equal size counts as no gain. An empty text therefore never counts as gzipped, and a
    // gzipped one always announces a length above 0.
    const bool gzipped = packed.size() < raw.size();
    if (!gzipped) packed.assign(raw.begin(), raw.end());
    std::vector<engine::Bytes> pieces = SplitBySize(packed, kPartBytes);
    // An empty text still needs a message for the receiver to complete: it travels as part 1 of 1
    // with no bytes.
    if (pieces.empty()) pieces.emplace_back();
    std::vector<SaveDataPart> parts;
    const auto count = static_cast<int32_t>(pieces.size());
    for (int32_t i = 0; i < count; ++i)
        parts.push_back(SaveDataPart{std::move(pieces[static_cast<size_t>(i)]), i + 1, count,
                                     gzipped ? static_cast<int32_t>(raw.size()) : 0});
    return parts;
}

}  // namespace save_data_parts

namespace {

using save_data_parts::kMaxSaveTextBytes;
using save_data_parts::kPartBytes;

// Rounded up: 512 full parts hold 16772608 of the 16777216 bytes, so the last 4608 need a 513th.
constexpr auto kMaxParts = static_cast<int32_t>((kMaxSaveTextBytes + kPartBytes - 1) / kPartBytes);

// Why the part cannot belong to a transfer; empty when it can.
std::string Refusal(const SaveDataPart& part) {
    // The count is checked first because it bounds both the part number and the number of slots
    // `Add` allocates.
    if (part.partCount < 1 || part.partCount > kMaxParts) return "a part count outside 1 to the cap";
    if (part.partNumber < 1 || part.partNumber > part.partCount)
        return "a part number outside 1 to the count";
    if (part.bytes.size() > kPartBytes) return "a part over " + std::to_string(kPartBytes) + " bytes";
    if (part.originalDataLength < 0 || static_cast<size_t>(part.originalDataLength) > kMaxSaveTextBytes)
        return "a length outside 0 to the cap";
    return {};
}

}  // namespace

std::optional<std::string> SaveDataParts::Add(int32_t sender, SaveDataPart part, const std::string& method) {
    if (const std::string why = Refusal(part); !why.empty()) {
        engine::LogWarning(method + " with " + why + "; dropped");
        return std::nullopt;
    }
    auto& list = parts_[sender];
    // A changed count means another transfer, so the slots filled so far are discarded. A new
    // sender's empty list gets its slots here too.
    if (list.size() != static_cast<size_t>(part.partCount))
        list.assign(static_cast<size_t>(part.partCount), {});
    // A repeated part number replaces the bytes stored before.
    list[static_cast<size_t>(part.partNumber - 1)] = std::move(part.bytes);
    if (std::any_of(list.begin(), list.end(), [](const auto& entry) { return !entry.has_value(); }))
        return std::nullopt;
    engine::Bytes whole;
    for (const auto& entry : list) whole.insert(whole.end(), entry->begin(), entry->end());
    // Erased before unpacking, so that a payload that fails leaves nothing pending for this
    // sender. `list` must not be used after this.
    parts_.erase(sender);
    engine::LogInfo(method + " " + std::to_string(whole.size()) + " " +
                    std::to_string(part.originalDataLength));
    if (part.originalDataLength == 0) return std::string(whole.begin(), whole.end());
    // The length comes from the part that completed the set.
    const auto text = engine::GzipDecompress(whole, static_cast<size_t>(part.originalDataLength));
    if (!text || text->size() != static_cast<size_t>(part.originalDataLength)) {
        engine::LogWarning(method + ": the parts do not unpack to the announced length; dropped");
        return std::nullopt;
    }
    return std::string(text->begin(), text->end());
}
