/*
 * Turns keys into file names and back, one name for each key. Both directions return nothing for
 * empty input or a name over MaxLength.
 */
#include "engine/KeyFileName.h"

namespace Engine {
namespace {

bool Plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Lowercase digits give -1 because Encode writes uppercase: "%2F" decodes to a slash, "%2f" is
// refused.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> KeyFileName::Encode(std::string_view key) {
    static constexpr char hex[] = "0123456789ABCDEF";
    if (key.empty()) return std::nullopt;
    std::string out;
    for (char c : key) {
        if (Plain(c)) out += c;
        else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    // The limit counts encoded characters: 67 escaped bytes make 201 and are refused, while 200
    // plain ones pass.
    if (out.size() > MaxLength) return std::nullopt;
    return out;
}

std::optional<std::string> KeyFileName::Decode(std::string_view fileName) {
    if (fileName.empty()) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < fileName.size(); ++i) {
        const char c = fileName[i];
        if (Plain(c)) {
            out += c;
            continue;
        }
        // Both digits must lie inside the name: "%2" has size 2, so at i = 0 the test 2 >= 2
        // refuses it.
        if (c != '%' || i + 2 >= fileName.size()) return std::nullopt;
        const int high = HexValue(fileName[i + 1]);
        const int low = HexValue(fileName[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        const char decoded = static_cast<char>(high * 16 + low);
        // Without this, "%41" and "A" would both decode to the key "A".
        if (Plain(decoded)) return std::nullopt; // Encode never escapes these
        out += decoded;
        i += 2;
    }
    // Only names Encode writes are keys: a longer one could be listed but neither read nor deleted.
    if (fileName.size() > MaxLength) return std::nullopt;
    return out;
}

} // namespace Engine
