// A record's field list: name -> member, declared once next to the record. The CSV reader binds
// table columns through it and the save writer binds JSON keys through it (in declaration order).
//
//   struct Balance {
//       int id = 0; float hp = 0;
//       static const Engine::FieldList<Balance>& Fields() {
//           static const auto list = Engine::FieldList<Balance>().Add("id", &Balance::id).Add("hp", &Balance::hp);
//           return list;
//       }
//   };
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"

namespace Engine {

using Json = nlohmann::ordered_json;

template <typename R>
class FieldList {
public:
    struct Field {
        std::string name;
        std::string jsonKey; // the name as a JSON object key writes it, with its colon: `"name":`
        bool fromTextSupported = false; // plain values and arrays of them; lists and records are not
        std::function<bool(R&, std::string_view, std::string&)> fromText;
        std::function<void(const R&, Json&)> toJson;
        // The text toJson's JSON dumps to; a list also says where each element lies, given `elements`.
        std::function<void(const R&, std::string&, std::vector<TextSpan>* elements)> toText;
        std::function<bool(R&, const Json&, std::string&)> fromJson;
        std::function<void(R&)> beforeWrite; // the field's own before-writing steps, at every depth
        // A list (std::vector): each element is written, read and given its steps on its own.
        bool elementsApart = false;
    };

    // `member` may belong to a base of R, so a derived record lists its base's fields too.
    template <typename T, typename B>
    FieldList&& Add(std::string name, T B::*member) && {
        AddField(std::move(name), member);
        return std::move(*this);
    }
    template <typename T, typename B>
    FieldList& Add(std::string name, T B::*member) & {
        AddField(std::move(name), member);
        return *this;
    }

    const Field* Find(std::string_view name) const {
        for (const Field& f : _fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<Field>& Fields() const { return _fields; }
    // True while no two fields share a name (a later one would write over the earlier one's key).
    bool HasUniqueNames() const { return _uniqueNames; }

private:
    template <typename T, typename B>
    void AddField(std::string name, T B::*member) {
        static_assert(std::is_base_of_v<B, R>, "the member belongs to another record");
        Field f;
        f.name = std::move(name);
        JsonWrite::String(f.name, f.jsonKey);
        f.jsonKey += ':';
        f.fromTextSupported = FieldCodec<T>::fromText;
        f.fromText = [member](R& r, std::string_view text, std::string& error) {
            if constexpr (FieldCodec<T>::fromText) return FieldCodec<T>::FromText(text, r.*member, error);
            else {
                (void)r; (void)text;
                error = "this field cannot be read from a table cell";
                return false;
            }
        };
        f.toJson = [member](const R& r, Json& out) { FieldCodec<T>::ToJson(r.*member, out); };
        f.toText = [member](const R& r, std::string& out, std::vector<TextSpan>* elements) {
            if constexpr (IsList<T>::value) FieldCodec<T>::ToText(r.*member, out, elements);
            else {
                (void)elements;
                ValueToText(r.*member, out);
            }
        };
        f.fromJson = [member](R& r, const Json& in, std::string& error) {
            return FieldCodec<T>::FromJson(in, r.*member, error);
        };
        f.beforeWrite = [member](R& r) { RunBeforeWrite(r.*member); };
        f.elementsApart = IsList<T>::value;
        if (Find(f.name)) _uniqueNames = false;
        _fields.push_back(std::move(f));
    }

    template <typename T>
    struct IsList : std::false_type {};
    template <typename T, typename A>
    struct IsList<std::vector<T, A>> : std::true_type {};

    std::vector<Field> _fields;
    bool _uniqueNames = true;
};

// Writes every field of the record, in declaration order.
// Every save writes each of its records, so the keys are appended in place (names that are all
// different cannot meet an earlier key) rather than looked up one by one.
template <typename R>
Json RecordToJson(const R& record) {
    Json out = Json::object();
    const auto& list = R::Fields();
    if (list.HasUniqueNames()) {
        auto& object = out.get_ref<Json::object_t&>();
        object.reserve(list.Fields().size());
        for (const auto& f : list.Fields()) {
            Json value;
            f.toJson(record, value);
            object.emplace_back(f.name, std::move(value));
        }
        return out;
    }
    for (const auto& f : list.Fields()) {
        Json value;
        f.toJson(record, value);
        out[f.name] = std::move(value);
    }
    return out;
}

// The text RecordToJson's JSON dumps to, written straight from the fields.
template <typename R>
void RecordToText(const R& record, std::string& out) {
    const auto& list = R::Fields();
    if (!list.HasUniqueNames()) {
        // A later field of a name writes over the earlier one's value in its place: the JSON says how.
        JsonWrite::Value(RecordToJson(record), out);
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& f : list.Fields()) {
        if (!first) out += ',';
        first = false;
        out += f.jsonKey;
        f.toText(record, out, nullptr);
    }
    out += '}';
}

// The record's own before-writing step first, then its fields'.
template <typename R>
void RecordBeforeWrite(R& record) {
    if constexpr (HasSaveHooks<R>) record.OnBeforeSerialize();
    for (const auto& f : R::Fields().Fields()) f.beforeWrite(record);
}

// A saved record: runs every before-writing step, then writes the fields.
template <typename R>
Json SaveRecordToJson(R& record) {
    RecordBeforeWrite(record);
    return RecordToJson(record);
}

// Reads the fields present in `in`; absent keys keep their defaults. False (with the first
// problem in `error`) when `in` is not an object or a value has the wrong type. A record with
// an after-reading step runs it once its fields (and their own steps) are read.
template <typename R>
bool RecordFromJson(const Json& in, R& record, std::string& error) {
    if (!in.is_object()) {
        error = "expected a JSON object";
        return false;
    }
    for (const auto& f : R::Fields().Fields()) {
        auto it = in.find(f.name);
        if (it == in.end()) continue;
        std::string fieldError;
        if (!f.fromJson(record, *it, fieldError)) {
            error = f.name + ": " + fieldError;
            return false;
        }
    }
    if constexpr (HasSaveHooks<R>) record.OnAfterDeserialize();
    return true;
}

} // namespace Engine
