#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Transform.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/utils/extensions/TextForm.hpp"

namespace Kestrix::Utils {

class DirectoryNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Directory copying, clearing of child objects, Unix time, short time texts and query strings.
namespace MyUtils {

// Copies the files of `sourceDirName` that match the pattern ('*' and '?'), and with `copySubDirs`
// every subfolder with all its files. Throws DirectoryNotFoundError for a missing source and
// std::runtime_error when a listing, folder or copy fails (an existing file without
// `overwriteExistFiles` included); nothing is undone.
void DirectoryCopy(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                   bool copySubDirs, bool overwriteExistFiles, std::string_view searchPatternFiles = "*");
// Destroys every direct child's object, inactive ones included, at once or at the end of the frame.
void ClearChildTransforms(engine::Transform& parent, bool immediatly = false);
// Whole seconds since 1970-01-01 00:00:00 UTC.
int64_t UnixTime();

// "hh:mm" from hours with a fraction: 13.5 gives 13:30.
std::string ConvertToShortTime(float number);
// "hh:mm:ss" of the seconds rounded to whole milliseconds, whole days dropped.
std::string ConvertToShortSaveTime(float secs);
// "mm:ss", minutes not limited: 3600 gives 60:00.
std::string FormatSeconds(float sec);
// The step-long interval that holds `timeStage`: (95, 30) gives "01:30 - 02:00".
std::string GetTimeIntervalString(float timeStage, float step);

// Percent-encodes a URL query component; unreserved characters (letters, digits, "-._~") stay.
std::string EncodeQueryComponent(std::string_view text);

template <class T>
std::string QueryValueText(const T& value) {
    if constexpr (requires { value.has_value(); })
        return value.has_value() ? QueryValueText(*value) : std::string();
    else
        return text_form::Of(value);
}

// "name=value&" for every declared field of the record, in order, names and values encoded as
// query components; a missing value gives an empty one.
template <engine::JsonRecord Record>
std::string ObjectToUrlQuery(const Record& record) {
    std::string query;
    std::apply(
        [&](const auto&... fields) {
            ((query += EncodeQueryComponent(fields.name) + "=" +
                       EncodeQueryComponent(QueryValueText(record.*(fields.member))) + "&"),
             ...);
        },
        engine::FieldsOf<Record>());
    return query;
}

}  // namespace MyUtils
}  // namespace Kestrix::Utils
