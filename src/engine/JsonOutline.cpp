#include "engine/JsonOutline.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr auto Plain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

} // namespace

bool JsonOutline::Read(std::string_view text, std::initializer_list<std::string_view> open) {
    _text = text;
    _at = 0;
    _members.clear();
    // The parser takes a NUL byte for the end of the text: such a text is left to it.
    if (text.find('\0') != std::string_view::npos) return false;
    SkipSpace();
    if (_at >= _text.size() || _text[_at] != '{' || !Object(1, &_members, open)) return false;
    SkipSpace();
    return _at == _text.size();
}

const JsonOutline::Member* JsonOutline::Last(std::string_view key) const {
    auto it = std::find_if(_members.rbegin(), _members.rend(), [&](const Member& m) { return m.key == key; });
    return it == _members.rend() ? nullptr : &*it;
}

void JsonOutline::SkipSpace() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
        ++_at;
}

bool JsonOutline::Value(size_t depth, Kind& kind) {
    if (_at >= _text.size()) return false;
    switch (_text[_at]) {
    case '{': kind = Kind::Object; return Object(depth, nullptr, {});
    case '[': kind = Kind::Array; return Array(depth);
    case '"': kind = Kind::String; return String(nullptr);
    case 't':
    case 'f':
    case 'n': kind = Kind::Literal; return Literal();
    default: kind = Kind::Number; return Number();
    }
}

// At '{'. With `members`, notes each member; a member named in `open` gets its own noted too.
bool JsonOutline::Object(size_t depth, std::vector<Member>* members, std::initializer_list<std::string_view> open) {
    if (depth > MaxDepth) return false;
    if (Empty('}')) return true;
    for (bool done = false; !done;) {
        SkipSpace();
        std::string key;
        if (_at >= _text.size() || _text[_at] != '"' || !String(members ? &key : nullptr)) return false;
        SkipSpace();
        if (_at >= _text.size() || _text[_at] != ':') return false;
        ++_at;
        SkipSpace();
        const size_t start = _at;
        Kind kind = Kind::Object;
        std::vector<Member> inner;
        const bool opened = members && _at < _text.size() && _text[_at] == '{' &&
                            std::find(open.begin(), open.end(), key) != open.end();
        if (!(opened ? Object(depth + 1, &inner, {}) : Value(depth + 1, kind))) return false;
        if (members) members->push_back({std::move(key), kind, _text.substr(start, _at - start), std::move(inner)});
        if (!Separator('}', done)) return false;
    }
    return true;
}

bool JsonOutline::Array(size_t depth) {
    if (depth > MaxDepth) return false;
    if (Empty(']')) return true;
    for (bool done = false; !done;) {
        SkipSpace();
        Kind kind;
        if (!Value(depth + 1, kind) || !Separator(']', done)) return false;
    }
    return true;
}

// At the opening bracket: steps over it, and over `close` too when nothing lies between.
bool JsonOutline::Empty(char close) {
    ++_at;
    SkipSpace();
    if (_at >= _text.size() || _text[_at] != close) return false;
    ++_at;
    return true;
}

// After a member or an element: a comma (another follows) or `close` (`done`); false otherwise.
bool JsonOutline::Separator(char close, bool& done) {
    SkipSpace();
    if (_at >= _text.size() || (_text[_at] != ',' && _text[_at] != close)) return false;
    done = _text[_at++] == close;
    return true;
}

// At '"'. Escaped surrogate halves (\uD800 to \uDFFF) are left to the parser.
bool JsonOutline::String(std::string* decoded) {
    const size_t open = _at++;
    bool escaped = false;
    while (_at < _text.size()) {
        const auto c = static_cast<unsigned char>(_text[_at]);
        if (Plain[c]) {
            ++_at;
            continue;
        }
        if (c == '"') {
            ++_at;
            if (!decoded) return true;
            if (!escaped) {
                *decoded = std::string(_text.substr(open + 1, _at - open - 2));
                return true;
            }
            const auto value = nlohmann::json::parse(_text.substr(open, _at - open), nullptr, false);
            if (!value.is_string()) return false;
            *decoded = value.get<std::string>();
            return true;
        }
        if (c < 0x20) return false;
        if (c >= 0x80) {
            if (!Utf8Sequence()) return false;
            continue;
        }
        ++_at;
        if (c != '\\') continue;
        escaped = true;
        if (_at >= _text.size()) return false;
        const char e = _text[_at];
        if (e == 'u') {
            if (_at + 4 >= _text.size()) return false;
            for (size_t k = 1; k <= 4; ++k)
                if (!IsHex(_text[_at + k])) return false;
            const unsigned long code = std::stoul(std::string(_text.substr(_at + 1, 4)), nullptr, 16);
            if (code >= 0xD800 && code <= 0xDFFF) return false;
            _at += 5;
        } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos) {
            ++_at;
        } else {
            return false;
        }
    }
    return false;
}

// One character of two to four bytes, as the parser checks them (RFC 3629: no overlong forms,
// no surrogates, nothing past U+10FFFF).
bool JsonOutline::Utf8Sequence() {
    const auto lead = static_cast<unsigned char>(_text[_at]);
    int more = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) more = 1;
    else if (lead == 0xE0) more = 2, low = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC) more = 2;
    else if (lead == 0xED) more = 2, high = 0x9F;
    else if (lead >= 0xEE && lead <= 0xEF) more = 2;
    else if (lead == 0xF0) more = 3, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3) more = 3;
    else if (lead == 0xF4) more = 3, high = 0x8F;
    else return false;
    if (_at + static_cast<size_t>(more) >= _text.size()) return false;
    for (int k = 1; k <= more; ++k) {
        const auto c = static_cast<unsigned char>(_text[_at + static_cast<size_t>(k)]);
        if (c < low || c > high) return false;
        low = 0x80, high = 0xBF;
    }
    _at += static_cast<size_t>(more) + 1;
    return true;
}

// A number far from a double's limits: the parser refuses one beyond them, so a long one or one
// with a three-digit exponent is left to it.
bool JsonOutline::Number() {
    size_t i = _at;
    const size_t n = _text.size();
    if (i < n && _text[i] == '-') ++i;
    if (i >= n || !IsDigit(_text[i])) return false;
    if (_text[i] == '0') ++i;
    else
        while (i < n && IsDigit(_text[i])) ++i;
    if (i < n && _text[i] == '.') {
        ++i;
        if (i >= n || !IsDigit(_text[i])) return false;
        while (i < n && IsDigit(_text[i])) ++i;
    }
    if (i < n && (_text[i] == 'e' || _text[i] == 'E')) {
        ++i;
        if (i < n && (_text[i] == '+' || _text[i] == '-')) ++i;
        const size_t digits = i;
        while (i < n && IsDigit(_text[i])) ++i;
        if (i == digits || i - digits > 2) return false;
    }
    if (i - _at > 200) return false;
    _at = i;
    return true;
}

bool JsonOutline::Literal() {
    for (std::string_view word : {"true", "false", "null"})
        if (_text.substr(_at, word.size()) == word) {
            _at += word.size();
            return true;
        }
    return false;
}

} // namespace Engine
