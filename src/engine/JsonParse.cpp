#include "engine/JsonParse.h"

namespace Engine {
namespace {

size_t PlaceOfQuoted(std::string_view text, std::string_view message) {
    const size_t open = message.find('\'');
    const size_t close = open == std::string_view::npos ? open : message.find('\'', open + 1);
    if (close == std::string_view::npos || close == open + 1) return 0;
    const size_t at = text.find(message.substr(open + 1, close - open - 1));
    return at == std::string_view::npos ? 0 : at;
}

template <typename J>
bool ParseAny(std::string_view text, J& out, JsonParse::Error& error) {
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
