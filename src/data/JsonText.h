// Parses the JSON of stored tables and graphs, reporting a syntax error with its file, line and column,
// and reads keyed objects ({"Attack1": {...}}) into dictionaries of records.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/FieldList.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class JsonText {
public:
    using Json = nlohmann::ordered_json;

    // False, with an error naming the place, when the text is not JSON.
    static bool Parse(std::string_view text, std::string_view source, Json& out);
    // 1-based line and column of a byte offset.
    static std::pair<int, int> LineAndColumn(std::string_view text, size_t offset);

    // Visits every object member in document order with its place in `text` (where its key is written).
    using MemberVisitor = std::function<void(std::string_view key, const Json& value, int line, int column)>;
    static void VisitMembers(const Json& json, std::string_view text, const MemberVisitor& visit);

    // The member `name` of `parent`, an object from key text to record; absent means empty.
    template <typename K, typename V>
    static bool ReadDictionary(const Json& parent, std::string_view name, Nuvio::SerializedDictionary<K, V>& out,
                               std::string& error) {
        out.Clear();
        auto it = parent.find(std::string(name));
        if (it == parent.end()) return true;
        if (!it->is_object()) {
            error = std::string(name) + ": expected an object keyed by id or name";
            return false;
        }
        for (const auto& [keyText, valueJson] : it->items()) {
            K key{};
            V value{};
            std::string entryError;
            if (!Engine::FieldCodec<K>::FromText(keyText, key, entryError) ||
                !Engine::FieldCodec<V>::FromJson(valueJson, value, entryError)) {
                error = std::string(name) + "." + keyText + ": " + entryError;
                return false;
            }
            out[key] = std::move(value);
        }
        return true;
    }
};

} // namespace Korvane
