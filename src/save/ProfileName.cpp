/*
 * Accepts a typed name only if it is valid UTF-8, then trims and measures it in code points rather
 * than bytes. Both public methods go through Decode, and Normalize cuts its result out of the
 * original bytes.
 */
#include "save/ProfileName.h"

#include <cstdint>
#include <vector>

namespace Korvane::Save {
namespace {

// Decodes UTF-8 strictly (no overlongs, no surrogates); false on any invalid sequence.
bool Decode(std::string_view text, std::vector<std::uint32_t>& out) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // The shift leaves just the payload bits: for C3 A9 the mask is 0x1F, giving 3, and the
        // next byte makes it 0xE9.
        std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Smallest code point allowed for each length, so C0 80, which decodes to 0, is refused as
        // a two-byte form.
        static constexpr std::uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += length;
    }
    return true;
}

bool IsSpace(std::uint32_t cp) { return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0xA0 || cp == 0x3000; }
bool IsControl(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

} // namespace

std::optional<size_t> ProfileName::CodePointCount(std::string_view text) {
    std::vector<std::uint32_t> cps;
    if (!Decode(text, cps)) return std::nullopt;
    return cps.size();
}

std::optional<std::string> ProfileName::Normalize(std::string_view name, size_t maxLength) {
    std::vector<std::uint32_t> cps;
    if (!Decode(name, cps)) return std::nullopt;
    size_t first = 0, last = cps.size();
    std::vector<size_t> offsets; // byte offset of every code point, and the end
    for (size_t i = 0, at = 0; i <= cps.size(); ++i) {
        offsets.push_back(at);
        // Sizes can be worked out from the values because Decode refuses overlong forms.
        if (i < cps.size()) at += cps[i] < 0x80 ? 1 : cps[i] < 0x800 ? 2 : cps[i] < 0x10000 ? 3 : 4;
    }
    while (first < last && IsSpace(cps[first])) ++first;
    while (last > first && IsSpace(cps[last - 1])) --last;
    // Length is checked after trimming, so outer spaces do not count towards maxLength.
    if (first == last || last - first > maxLength) return std::nullopt;
    // Runs on the trimmed range: a tab at either end is dropped, one inside refuses the name.
    for (size_t i = first; i < last; ++i)
        if (IsControl(cps[i])) return std::nullopt;
    return std::string(name.substr(offsets[first], offsets[last] - offsets[first]));
}

} // namespace Korvane::Save
