#include "engine/JsonParse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Engine {
namespace {

size_t PlaceOfQuoted(std::string_view text, std::string_view message) {
    const size_t open = message.find('\'');
    const size_t close = open == std::string_view::npos ? open : message.find('\'', open + 1);
    if (close == std::string_view::npos || close == open + 1) return 0;
    const size_t at = text.find(message.substr(open + 1, close - open - 1));
    return at == std::string_view::npos ? 0 : at;
}

// Reads the plain JSON that saves, graphs and tables are made of, straight into the value, at a
// fraction of the library parser's cost. It takes only what it is sure of: on anything else (an
// escape \u, a control character in a string, a key repeated in one object, a whole number of
// more than 18 digits, a number it cannot hold exactly, deeper nesting than allowed, any syntax
// error) it gives up, and the library parses the text from its start, so a text is read to the
// very value, and refused with the very error, the library alone would give.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    bool Document(nlohmann::ordered_json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return _at == _end;
    }

private:
    using Json = nlohmann::ordered_json;

    void SkipSpace() {
        while (_at < _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
    }
    bool Next(char c) {
        SkipSpace();
        if (_at == _end || *_at != c) return false;
        ++_at;
        return true;
    }
    bool Word(std::string_view word) {
        if (static_cast<size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word) return false;
        _at += word.size();
        return true;
    }

    bool Value(Json& out, size_t depth) {
        if (_at == _end) return false;
        switch (*_at) {
        case '{': return depth < JsonParse::MaxDepth && Object(out, depth + 1);
        case '[': return depth < JsonParse::MaxDepth && Array(out, depth + 1);
        case '"': {
            std::string text;
            if (!String(text)) return false;
            out = std::move(text);
            return true;
        }
        case 't': return Word("true") && (out = true, true);
        case 'f': return Word("false") && (out = false, true);
        case 'n': return Word("null") && (out = nullptr, true);
        default: return Number(out);
        }
    }

    bool Object(Json& out, size_t depth) {
        ++_at;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        SkipSpace();
        if (_at < _end && *_at == '}') {
            ++_at;
            return true;
        }
        while (true) {
            SkipSpace();
            if (_at == _end || *_at != '"') return false;
            std::string key;
            if (!String(key)) return false;
            // The library keeps a repeated key's first place with its last value: left to it.
            for (const auto& member : members)
                if (member.first == key) return false;
            if (!Next(':')) return false;
            SkipSpace();
            Json value;
            if (!Value(value, depth)) return false;
            members.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (_at == _end) return false;
            if (*_at++ == '}') return true;
            if (_at[-1] != ',') return false;
        }
    }

    bool Array(Json& out, size_t depth) {
        ++_at;
        out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (_at < _end && *_at == ']') {
            ++_at;
            return true;
        }
        while (true) {
            SkipSpace();
            Json value;
            if (!Value(value, depth)) return false;
            elements.push_back(std::move(value));
            SkipSpace();
            if (_at == _end) return false;
            if (*_at++ == ']') return true;
            if (_at[-1] != ',') return false;
        }
    }

    static bool Between(const char* at, unsigned char low, unsigned char high) {
        const auto byte = static_cast<unsigned char>(*at);
        return byte >= low && byte <= high;
    }
    // The length of the UTF-8 sequence at `_at` (well formed as the library requires), 0 for none.
    size_t Utf8Length() const {
        const auto lead = static_cast<unsigned char>(*_at);
        const auto left = static_cast<size_t>(_end - _at);
        auto tail = [&](size_t n, unsigned char low, unsigned char high) -> size_t {
            if (left < n + 1 || !Between(_at + 1, low, high)) return 0;
            for (size_t i = 2; i <= n; ++i)
                if (!Between(_at + i, 0x80, 0xBF)) return 0;
            return n + 1;
        };
        if (lead >= 0xC2 && lead <= 0xDF) return tail(1, 0x80, 0xBF);
        if (lead == 0xE0) return tail(2, 0xA0, 0xBF);
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return tail(2, 0x80, 0xBF);
        if (lead == 0xED) return tail(2, 0x80, 0x9F);
        if (lead == 0xF0) return tail(3, 0x90, 0xBF);
        if (lead >= 0xF1 && lead <= 0xF3) return tail(3, 0x80, 0xBF);
        if (lead == 0xF4) return tail(3, 0x80, 0x8F);
        return 0;
    }

    bool String(std::string& out) {
        ++_at;
        const char* run = _at;
        while (_at < _end) {
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                out.append(run, _at);
                ++_at;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                out.append(run, _at);
                if (++_at == _end) return false;
                switch (*_at) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false; // \u and anything else: the library's
                }
                run = ++_at;
                continue;
            }
            if (c < 0x80) {
                ++_at;
                continue;
            }
            const size_t length = Utf8Length();
            if (length == 0) return false;
            _at += length;
        }
        return false;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    void Digits() {
        while (_at < _end && IsDigit(*_at)) ++_at;
    }

    bool Number(Json& out) {
        const char* start = _at;
        const bool negative = *_at == '-';
        if (negative) ++_at;
        if (_at == _end || !IsDigit(*_at)) return false;
        if (*_at == '0') ++_at;
        else Digits();
        const char* wholeEnd = _at;
        bool fraction = false;
        if (_at < _end && *_at == '.') {
            fraction = true;
            if (++_at == _end || !IsDigit(*_at)) return false;
            Digits();
        }
        if (_at < _end && (*_at == 'e' || *_at == 'E')) {
            fraction = true;
            if (++_at < _end && (*_at == '+' || *_at == '-')) ++_at;
            if (_at == _end || !IsDigit(*_at)) return false;
            Digits();
        }
        if (_at < _end && IsDigit(*_at)) return false; // "01": the library's error
        if (!fraction) {
            const char* digits = start + (negative ? 1 : 0);
            if (wholeEnd - digits > 18) return false;
            std::uint64_t value = 0;
            for (const char* d = digits; d < wholeEnd; ++d) value = value * 10 + static_cast<std::uint64_t>(*d - '0');
            // As the library reads them: a minus sign makes a signed number, none an unsigned one.
            if (negative) out = -static_cast<std::int64_t>(value);
            else out = value;
            return true;
        }
        // Correctly rounded, as the library's strtod is; an underflow or overflow is left to it.
        double value = 0;
        const auto [end, problem] = std::from_chars(start, _at, value);
        if (problem != std::errc() || end != _at || !std::isfinite(value)) return false;
        out = value;
        return true;
    }

    const char* _at;
    const char* _end;
};

template <typename J>
bool ParseAny(std::string_view text, J& out, JsonParse::Error& error) {
    if constexpr (std::is_same_v<J, nlohmann::ordered_json>) {
        J value;
        if (PlainReader(text).Document(value)) {
            out = std::move(value);
            return true;
        }
    }
    size_t at = 0;
    if (JsonParse::Depth(text, JsonParse::MaxDepth, at) > JsonParse::MaxDepth) {
        error = {"nested deeper than " + std::to_string(JsonParse::MaxDepth) + " levels", at};
        return false;
    }
    try {
        out = J::parse(text.begin(), text.end());
        return true;
    } catch (const typename J::parse_error& e) {
        error = {e.what(), e.byte > 0 ? e.byte - 1 : 0};
    } catch (const typename J::exception& e) {
        // A number beyond the range of a double ("1e400") is an out_of_range, not a parse_error,
        // and says no place: the number it quotes is looked up instead.
        error = {e.what(), PlaceOfQuoted(text, e.what())};
    }
    out = J();
    return false;
}

} // namespace

bool JsonParse::Parse(std::string_view text, nlohmann::json& out, Error& error) { return ParseAny(text, out, error); }

bool JsonParse::Parse(std::string_view text, nlohmann::ordered_json& out, Error& error) {
    return ParseAny(text, out, error);
}

size_t JsonParse::Depth(std::string_view text, size_t limit, size_t& at) {
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) {
                at = i;
                return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace Engine
