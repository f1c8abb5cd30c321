// How a SerializedDictionary is stored in a save: an object with the parallel lists keyData and
// valueData, refilled before writing and read back into the dictionary after reading.
#pragma once
#include "engine/FieldList.h"
#include "framework/SerializedDictionary.h"

namespace Engine {

// Leaves the elements to the two vector codecs and uses the dictionary's own hooks to move its
// entries into the lists and back.
template <typename K, typename V>
struct FieldCodec<Nuvio::SerializedDictionary<K, V>, void> {
    using Dictionary = Nuvio::SerializedDictionary<K, V>;
    static constexpr bool fromText = false;

    // The lists are filled first, because the element hooks must run on the entries about to be
    // written. ToJson and ToText write the lists as they find them, so this has to run before
    // either.
    static void BeforeWrite(Dictionary& d) {
        d.OnBeforeSerialize();
        FieldCodec<std::vector<K>>::BeforeWrite(d.keyData);
        FieldCodec<std::vector<V>>::BeforeWrite(d.valueData);
    }
    static void ToJson(const Dictionary& d, Json& out) {
        out = Json::object();
        FieldCodec<std::vector<K>>::ToJson(d.keyData, out["keyData"]);
        FieldCodec<std::vector<V>>::ToJson(d.valueData, out["valueData"]);
    }
    // Builds by hand the same shape as ToJson, such as {"keyData":[1,2],"valueData":[5,6]}; a
    // change to one must be made in both.
    static void ToText(const Dictionary& d, std::string& out) {
        out += "{\"keyData\":";
        FieldCodec<std::vector<K>>::ToText(d.keyData, out);
        out += ",\"valueData\":";
        FieldCodec<std::vector<V>>::ToText(d.valueData, out);
        out += '}';
    }
    static bool FromJson(const Json& in, Dictionary& d, std::string& error) {
        if (!in.is_object()) {
            error = "expected a JSON object";
            return false;
        }
        // A missing list is no error and leaves the vector as it was. A failure inside gets the
        // list's name in front, so the message shows where it arose.
        if (auto it = in.find("keyData"); it != in.end() && !FieldCodec<std::vector<K>>::FromJson(*it, d.keyData, error)) {
            error = "keyData: " + error;
            return false;
        }
        if (auto it = in.find("valueData"); it != in.end() && !FieldCodec<std::vector<V>>::FromJson(*it, d.valueData, error)) {
            error = "valueData: " + error;
            return false;
        }
        // Runs once both lists are in, since an entry needs its key and its value.
        d.OnAfterDeserialize();
        return true;
    }
};

} // namespace Engine
