/*
 * Converts between socket packets and their text: a type digit, an optional namespace ended by a
 * comma, an optional decimal id and an optional JSON payload. Encoding puts the message frame's
 * "4" in front, while decoding expects it already removed. The open packet's JSON is read
 * separately, because it describes the session rather than a socket packet.
 */
#include "engine/net/eventsocket/EventSocketPacket.hpp"

#include <cctype>

#include "engine/net/eventsocket/ParseFailure.hpp"

namespace engine::eventsocket {
namespace {

// Ack ids beyond this many digits are refused rather than overflowed.
constexpr size_t kMaxIdDigits = 15;

}  // namespace

// An event for "/chat" with id 7 becomes 42/chat,7["move",5]. The namespace "/" is left out, as
// the decoder assumes it. A payload starting with a digit would be read back as an id, so payloads
// should be arrays or objects.
std::string EncodeMessage(const SocketPacket& packet) {
    std::string text(1, static_cast<char>(EnginePacketType::Message));
    text += static_cast<char>('0' + static_cast<int>(packet.type));
    if (packet.nsp != "/") text += packet.nsp + ",";
    if (packet.id) text += std::to_string(*packet.id);
    if (packet.data) text += packet.data->dump();
    return text;
}

std::optional<SocketPacket> DecodeSocketPacket(std::string_view text, std::string* error) {
    // The range check must come before the cast, so that the type is always one of the enum's
    // values.
    if (text.empty() || text[0] < '0' || text[0] > '6') return FailParse(error, "unknown packet type");
    SocketPacket packet;
    packet.type = static_cast<SocketPacketType>(text[0] - '0');
    std::string_view rest = text.substr(1);
    if (rest.starts_with('/')) {
        const size_t comma = rest.find(',');
        // Without a comma the namespace runs to the end of the text, as in 1/chat, and there is
        // neither id nor payload.
        if (comma == std::string_view::npos) {
            packet.nsp = std::string(rest);
            return packet;
        }
        packet.nsp = std::string(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    // Fifteen digits always fit in an int64_t, so std::stoll below cannot throw for range.
    if (digits > kMaxIdDigits) return FailParse(error, "acknowledgement id too long");
    if (digits > 0) {
        packet.id = std::stoll(std::string(rest.substr(0, digits)));
        rest.remove_prefix(digits);
    }
    if (!rest.empty()) {
        std::string problem;
        std::optional<Json> data = ParseJson(rest, &problem);
        if (!data) return FailParse(error, "payload is not JSON: " + problem);
        packet.data = std::move(data);
    }
    return packet;
}

// Times arrive in milliseconds, so 25000 becomes 25 seconds. A missing field or one of the wrong
// type keeps its default; only a payload that is not a JSON object fails.
std::optional<EngineOpen> DecodeOpen(std::string_view payload) {
    const std::optional<Json> json = ParseJson(payload);
    if (!json || !json->is_object()) return std::nullopt;
    EngineOpen open;
    if (const auto sid = json->find("sid"); sid != json->end() && sid->is_string()) open.sid = *sid;
    if (const auto ms = json->find("pingInterval"); ms != json->end() && ms->is_number())
        open.pingInterval = ms->get<float>() / 1000.0f;
    if (const auto ms = json->find("pingTimeout"); ms != json->end() && ms->is_number())
        open.pingTimeout = ms->get<float>() / 1000.0f;
    return open;
}

}  // namespace engine::eventsocket
