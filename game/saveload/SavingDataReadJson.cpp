// The world document read from JSON, member by member through a table (see RecordFieldTable.hpp),
// as any record is read.
#include <string>
#include <string_view>

#include "engine/serial/Record.hpp"
#include "game/saveload/RecordFieldTable.hpp"
#include "game/saveload/SavingData.hpp"

namespace {

using engine::record_detail::JsonPath;

// One table entry: a member's JSON name and the function that reads it. Read is instantiated per
// member pointer, which gives members of different types the same function signature and lets them
// share one table.
struct MemberReader {
    std::string_view name;
    void (*read)(const engine::Json& json, SavingData& out, const JsonPath& path,
                 engine::JsonProblems& problems);

    template <auto Member>
    static void Read(const engine::Json& json, SavingData& out, const JsonPath& path,
                     engine::JsonProblems& problems) {
        // The member's own result is dropped, so one unreadable member does not stop the others;
        // problems is handed on to collect what went wrong.
        engine::record_detail::ReadJsonValue(json, out.*Member, path, problems);
    }
    template <auto Member>
    static constexpr MemberReader For(std::string_view name) {
        return {name, &Read<Member>};
    }
};

}  // namespace

template <>
bool engine::record_detail::ReadJsonValue<SavingData>(const Json& json, SavingData& out, const JsonPath& path,
                                                      JsonProblems& problems) {
    // Null counts as read and leaves the document as it was.
    if (json.is_null()) return true;
    if (!json.is_object()) {
        ReportMismatch(problems, path, "an object", json);
        return false;
    }
    for (const MemberReader& member : kRecordFieldTable<MemberReader, SavingData>) {
        const auto found = json.find(std::string(member.name));
        // A member absent from the file keeps the value it has in out, and names outside the table
        // are ignored.
        if (found != json.end()) member.read(*found, out, JsonPath{&path, member.name}, problems);
    }
    return true;
}
