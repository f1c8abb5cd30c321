#include "data/JsonText.h"

#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

bool JsonText::Parse(std::string_view text, std::string_view source, Json& out) {
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::parse_error& e) {
        const auto [line, column] = LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        Engine::Log::Error(Engine::TextFormat::Of("{0} line {1}, column {2}: not valid JSON ({3})", source, line,
                                                  column, e.what()));
        return false;
    }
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

} // namespace Korvane
