#pragma once

#include <nlohmann/ordered_map.hpp>

#include <vector>

#include "game/utils/extensions/TextForm.hpp"

namespace Torvane {

// A key-value table stored as two parallel lists. It enumerates in insertion order, and a
// replaced entry keeps its place. Only subclasses are made.
template <class TKey, class TValue>
class EditorSerializedDictionary : public nlohmann::ordered_map<TKey, TValue> {
public:
    using Table = nlohmann::ordered_map<TKey, TValue>;

    // Before storing: the lists become the table's entries in its order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // After restoring: the table becomes the pairs of the lists, up to the shorter list; a later
    // equal key replaces the value, an empty-reference key is skipped.
    void OnAfterDeserialize() {
        Table::clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) {
            if (text_form::IsEmptyReference(keyData[i])) continue;
            (*this)[keyData[i]] = valueData[i];
        }
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

protected:
    EditorSerializedDictionary() = default;
};

}  // namespace Torvane
