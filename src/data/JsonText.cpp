/*
 * Parses JSON and ties its members back to places in the source text, which the parsed tree
 * doesn't record. VisitMembers walks tree and text side by side, sharing one cursor across the
 * recursion, and LineAndColumn turns byte offsets into positions, for Parse's syntax errors too.
 */
#include "data/JsonText.h"

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

bool JsonText::Parse(std::string_view text, std::string_view source, Json& out) {
    Engine::JsonParse::Error error;
    if (Engine::JsonParse::Parse(text, out, error)) return true;
    const auto [line, column] = LineAndColumn(text, error.byte);
    Engine::Log::Error(Engine::TextFormat::Of("{0} line {1}, column {2}: not valid JSON ({3})", source, line, column,
                                              error.message));
    return false;
}

std::pair<int, int> JsonText::LineAndColumn(std::string_view text, size_t offset) {
    int line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

namespace {

// Keys are found by searching forward from the previous one: the walk and the text share one order.
void Visit(const JsonText::Json& json, std::string_view text, size_t& cursor, const JsonText::MemberVisitor& visit) {
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            // The dumped key includes its quotes, so "id" doesn't match inside "idx".
            const std::string quoted = JsonText::Json(key).dump();
            const size_t at = text.find(quoted, cursor);
            // A key written with other escapes than the dump isn't found; the cursor then stays,
            // and its own position is reported.
            if (at != std::string_view::npos) cursor = at + quoted.size();
            const auto [line, column] = JsonText::LineAndColumn(text, at == std::string_view::npos ? cursor : at);
            visit(key, value, line, column);
            Visit(value, text, cursor, visit);
        }
    } else if (json.is_array()) {
        for (const auto& element : json) Visit(element, text, cursor, visit);
    }
}

} // namespace

void JsonText::VisitMembers(const Json& json, std::string_view text, const MemberVisitor& visit) {
    size_t cursor = 0;
    Visit(json, text, cursor, visit);
}

} // namespace Korvane
