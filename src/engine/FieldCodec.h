// How one field type reads from a table cell and reads and writes JSON.
// Plain values: string, integers, float, bool, enums (by name in any case, or by number);
// arrays of them (cells such as "[1,2,3]"); nested records with their own field list (JSON only).
// Each codec also writes its value's JSON text straight (ToText), exactly as the JSON it makes would
// be written (engine/JsonWrite.h); ValueToText stands in with the JSON for a codec without it.
// Saved records may have a before-writing and an after-reading step (OnBeforeSerialize,
// OnAfterDeserialize); they run at every depth: before writing parents first, after reading
// children first, so a parent can fill a child's stored copy and read it back.
#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EnumNames.h"
#include "engine/JsonWrite.h"

namespace Engine {

using Json = nlohmann::ordered_json;

template <typename R>
Json RecordToJson(const R& record);
template <typename R>
bool RecordFromJson(const Json& in, R& record, std::string& error);
template <typename R>
void RecordToText(const R& record, std::string& out);
template <typename T>
void ValueToText(const T& value, std::string& out);

// Where one element of a list lies in the text written.
struct TextSpan {
    size_t start = 0;
    size_t size = 0;
};

namespace Detail {
std::string_view TrimSpaces(std::string_view text);
bool ParseInt64(std::string_view text, std::int64_t& out);
bool ParseUInt64(std::string_view text, std::uint64_t& out);
bool ParseFloat(std::string_view text, double& out);
// "'text'" followed by `rest` (built out of line: g++ 12 warns falsely on the inlined concatenation).
std::string Quoted(std::string_view text, std::string_view rest);
} // namespace Detail

template <typename T>
concept HasFieldList = requires { T::Fields(); };

template <typename T>
concept HasSaveHooks = requires(T& t) {
    t.OnBeforeSerialize();
    t.OnAfterDeserialize();
};

template <typename R>
void RecordBeforeWrite(R& record);

// Runs the before-writing steps of `value` and of everything nested in it.
template <typename T>
void RunBeforeWrite(T& value);

template <typename T, typename = void>
struct FieldCodec;

template <>
struct FieldCodec<std::string> {
    static constexpr bool fromText = true;
    static bool FromText(std::string_view text, std::string& out, std::string&) {
        out.assign(text);
        return true;
    }
    static void ToJson(const std::string& v, Json& out) { out = v; }
    static void ToText(const std::string& v, std::string& out) { JsonWrite::String(v, out); }
    static bool FromJson(const Json& in, std::string& out, std::string& error) {
        if (!in.is_string()) { error = "expected a string"; return false; }
        out = in.get<std::string>();
        return true;
    }
};

template <>
struct FieldCodec<bool> {
    static constexpr bool fromText = true;
    static bool FromText(std::string_view text, bool& out, std::string& error) {
        text = Detail::TrimSpaces(text);
        if (EqualsIgnoreCase(text, "true")) { out = true; return true; }
        if (EqualsIgnoreCase(text, "false")) { out = false; return true; }
        error = Detail::Quoted(text, " is not True or False");
        return false;
    }
    static void ToJson(bool v, Json& out) { out = v; }
    static void ToText(bool v, std::string& out) { JsonWrite::Bool(v, out); }
    static bool FromJson(const Json& in, bool& out, std::string& error) {
        if (!in.is_boolean()) { error = "expected true or false"; return false; }
        out = in.get<bool>();
        return true;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool fromText = true;
    static bool FromText(std::string_view text, T& out, std::string& error) {
        text = Detail::TrimSpaces(text);
        if constexpr (std::is_signed_v<T>) {
            std::int64_t v = 0;
            if (Detail::ParseInt64(text, v) && v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                v <= static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(v);
                return true;
            }
        } else {
            std::uint64_t v = 0;
            if (Detail::ParseUInt64(text, v) && v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(v);
                return true;
            }
        }
        error = Detail::Quoted(text, " is not a whole number in range");
        return false;
    }
    static void ToJson(T v, Json& out) { out = v; }
    static void ToText(T v, std::string& out) {
        if constexpr (std::is_signed_v<T>) JsonWrite::Integer(v, out);
        else JsonWrite::Unsigned(v, out);
    }
    static bool FromJson(const Json& in, T& out, std::string& error) {
        if (!in.is_number_integer()) { error = "expected a whole number"; return false; }
        if constexpr (std::is_signed_v<T>) {
            if (in.is_number_unsigned() && in.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                error = "number out of range"; return false;
            }
            const auto v = in.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) { error = "number out of range"; return false; }
            out = static_cast<T>(v);
        } else {
            if (!in.is_number_unsigned() && in.get<std::int64_t>() < 0) { error = "number out of range"; return false; }
            const auto v = in.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) { error = "number out of range"; return false; }
            out = static_cast<T>(v);
        }
        return true;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool fromText = true;
    static bool FromText(std::string_view text, T& out, std::string& error) {
        text = Detail::TrimSpaces(text);
        double v = 0;
        if (!Detail::ParseFloat(text, v)) {
            error = Detail::Quoted(text, " is not a number");
            return false;
        }
        return InRange(v, out, error);
    }
    // A value that is not finite has no JSON form (it would be written as null); the save's
    // read-back check refuses such a record before it replaces the stored copy.
    static void ToJson(T v, Json& out) { out = v; }
    static void ToText(T v, std::string& out) { JsonWrite::Number(static_cast<double>(v), out); }
    static bool FromJson(const Json& in, T& out, std::string& error) {
        if (!in.is_number()) { error = "expected a number"; return false; }
        return InRange(in.get<double>(), out, error);
    }
    // A number the field cannot hold is refused, never read as infinity.
    static bool InRange(double v, T& out, std::string& error) {
        if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<T>::max()))) {
            error = "number beyond the range of the field";
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static constexpr bool fromText = true;
    static bool FromText(std::string_view text, E& out, std::string& error) {
        text = Detail::TrimSpaces(text);
        if (auto named = EnumFromName<E>(text)) { out = *named; return true; }
        std::int64_t v = 0;
        if (Detail::ParseInt64(text, v)) { out = static_cast<E>(static_cast<U>(v)); return true; }
        error = Detail::Quoted(text, " is not a member name or number");
        return false;
    }
    static void ToJson(E v, Json& out) { out = static_cast<std::int64_t>(static_cast<U>(v)); }
    static void ToText(E v, std::string& out) { JsonWrite::Integer(static_cast<std::int64_t>(static_cast<U>(v)), out); }
    static bool FromJson(const Json& in, E& out, std::string& error) {
        // Hand-written tables may name the member; saves always hold the number.
        if (in.is_string()) return FromText(in.get_ref<const std::string&>(), out, error);
        if (!in.is_number_integer()) { error = "expected a whole number or a member name"; return false; }
        out = static_cast<E>(static_cast<U>(in.get<std::int64_t>()));
        return true;
    }
};

// Arrays: a cell "[1,2,3]" (elements split at ',', '[' and ']', empty pieces dropped).
template <typename T>
struct FieldCodec<std::vector<T>> {
    static constexpr bool fromText = FieldCodec<T>::fromText;
    static bool FromText(std::string_view text, std::vector<T>& out, std::string& error) {
        std::vector<T> result;
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != ',' && text[i] != '[' && text[i] != ']') continue;
            if (i > start) {
                T element{};
                if constexpr (FieldCodec<T>::fromText) {
                    if (!FieldCodec<T>::FromText(text.substr(start, i - start), element, error)) return false;
                } else {
                    error = "elements of this array cannot be read from a table cell";
                    return false;
                }
                result.push_back(std::move(element));
            }
            start = i + 1;
        }
        out = std::move(result);
        return true;
    }
    static void ToJson(const std::vector<T>& v, Json& out) {
        out = Json::array();
        out.get_ref<Json::array_t&>().reserve(v.size());
        for (const T& element : v) {
            Json e;
            if constexpr (std::is_same_v<T, bool>) e = static_cast<bool>(element);
            else FieldCodec<T>::ToJson(element, e);
            out.push_back(std::move(e));
        }
    }
    // With `elements`, where each element's text lies in `out`.
    static void ToText(const std::vector<T>& v, std::string& out, std::vector<TextSpan>* elements = nullptr) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            const size_t start = out.size();
            if constexpr (std::is_same_v<T, bool>) JsonWrite::Bool(static_cast<bool>(v[i]), out);
            else ValueToText(v[i], out);
            if (elements) elements->push_back({start, out.size() - start});
        }
        out += ']';
    }
    static void BeforeWrite(std::vector<T>& v) {
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>)
            for (T& element : v) RunBeforeWrite(element);
        else (void)v;
    }
    static bool FromJson(const Json& in, std::vector<T>& out, std::string& error) {
        if (!in.is_array()) { error = "expected an array"; return false; }
        std::vector<T> result;
        result.reserve(in.size());
        for (const Json& e : in) {
            T element{};
            if (!FieldCodec<T>::FromJson(e, element, error)) return false;
            result.push_back(std::move(element));
        }
        out = std::move(result);
        return true;
    }
};

// Nested records (saves only).
template <typename T>
struct FieldCodec<T, std::enable_if_t<HasFieldList<T>>> {
    static constexpr bool fromText = false;
    static void ToJson(const T& v, Json& out) { out = RecordToJson(v); }
    static void ToText(const T& v, std::string& out) { RecordToText(v, out); }
    static bool FromJson(const Json& in, T& out, std::string& error) { return RecordFromJson(in, out, error); }
};

// The value's JSON text, as dumping its JSON writes it.
template <typename T>
void ValueToText(const T& value, std::string& out) {
    if constexpr (requires { FieldCodec<T>::ToText(value, out); }) FieldCodec<T>::ToText(value, out);
    else {
        Json json;
        FieldCodec<T>::ToJson(value, json);
        JsonWrite::Value(json, out);
    }
}

template <typename T>
void RunBeforeWrite(T& value) {
    if constexpr (HasFieldList<T>) RecordBeforeWrite(value);
    else if constexpr (requires { FieldCodec<T>::BeforeWrite(value); }) FieldCodec<T>::BeforeWrite(value);
    else (void)value;
}

} // namespace Engine
