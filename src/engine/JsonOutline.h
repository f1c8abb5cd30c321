// A quick look at a JSON text without building its document: checks that it is JSON and notes
// where each member of the root object is written, and where the members of the root members
// asked for are. A large file can then be parsed one member at a time, each when first needed.
//
// Read vouches only for what it is sure the game's JSON parser (nlohmann::json::parse) takes
// as it is: plain JSON with no NUL byte, no byte order mark, well-formed UTF-8 in strings and
// numbers well inside a double's range. Anything else (a damaged text included) gives false, and
// the caller parses the whole text the usual way, which says exactly what is wrong.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonOutline {
public:
    static constexpr size_t MaxDepth = 256; // deeper texts are left to the parser

    enum class Kind { Object, Array, String, Number, Literal };

    struct Member {
        std::string key;        // decoded
        Kind kind;
        std::string_view value; // the value as written, a view into the text read
        std::vector<Member> members; // filled for an object among the root members asked for
    };

    // False when the text is not plain JSON with an object at its root (see above).
    bool Read(std::string_view text, std::initializer_list<std::string_view> open);
    // The root's members in the order written; a key written twice appears twice.
    const std::vector<Member>& Members() const { return _members; }
    // The member a parser keeps for `key`: the last one written; nullptr when there is none.
    const Member* Last(std::string_view key) const;

private:
    bool Value(size_t depth, Kind& kind);
    bool Object(size_t depth, std::vector<Member>* members, std::initializer_list<std::string_view> open);
    bool Array(size_t depth);
    bool Empty(char close);
    bool Separator(char close, bool& done);
    bool String(std::string* decoded);
    bool Utf8Sequence();
    bool Number();
    bool Literal();
    void SkipSpace();

    std::string_view _text;
    size_t _at = 0;
    std::vector<Member> _members;
};

} // namespace Engine
