// The world document's JSON form, member by member through a table (see RecordFieldTable.hpp).
#include <string>
#include <string_view>

#include "engine/serial/Record.hpp"
#include "game/saveload/RecordFieldTable.hpp"
#include "game/saveload/SavingData.hpp"

namespace {

// The writing counterpart of MemberReader: each instantiation of Write fixes one member at compile
// time, so entries for differently typed members share one plain function pointer type.
struct MemberWriter {
    std::string_view name;
    engine::Json (*write)(const SavingData& document);

    template <auto Member>
    static engine::Json Write(const SavingData& document) {
        return engine::record_detail::ToJsonValue(document.*Member);
    }
    template <auto Member>
    static constexpr MemberWriter For(std::string_view name) {
        return {name, &Write<Member>};
    }
};

}  // namespace

template <>
engine::Json engine::record_detail::ToJsonValue<SavingData>(const SavingData& document) {
    Json object = Json::object();
    // Every member of the table gets its key, an unset optional included, since nothing is
    // filtered here.
    for (const MemberWriter& member : kRecordFieldTable<MemberWriter, SavingData>)
        object[std::string(member.name)] = member.write(document);
    return object;
}
