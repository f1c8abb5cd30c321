/*
 * Turns an input record into one line of text and parses such a line back. Both directions share
 * the layout: frame, kind word, then the fields of that kind. Read takes words from a stream one
 * by one, and a helper that fails makes the whole line fail, so no half-filled record is returned.
 * The error text is set only on failure.
 */
#include "engine/InputRecordText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace Engine {
namespace {

// Nine significant digits are enough to identify any float: 0.1f is written as 0.100000001 and
// reads back to the same value.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

const char* PhaseName(PointerPhase phase) {
    switch (phase) {
    case PointerPhase::Down: return "down";
    case PointerPhase::Move: return "move";
    case PointerPhase::Up: return "up";
    }
    return "up";
}

// The whole word must be used up, so "1.5x" fails, and so do "inf" and "nan", which from_chars
// itself would accept.
bool ReadFloat(std::istringstream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && ptr == word.data() + word.size() && std::isfinite(out);
}

// A value too large for long long fails as well, through the error code.
bool ReadInt(std::istringstream& in, long long& out) {
    std::string word;
    if (!(in >> word)) return false;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && ptr == word.data() + word.size();
}

// The rest of the line after one space, as written (text may hold spaces of its own).
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    // Drops only the separator that Write puts after the kind; further leading spaces belong to
    // the text.
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    return rest;
}

// Trailing whitespace is accepted, another word is not.
bool AtEnd(std::istringstream& in) {
    std::string extra;
    return !(in >> extra);
}

} // namespace

std::string InputRecordText::Write(const InputRecord& r) {
    std::string line = std::to_string(r.frame) + " ";
    switch (r.kind) {
    case InputRecord::Kind::Pointer:
        return line + PhaseName(r.pointer.phase) + " " + std::to_string(r.pointer.pointerId) + " " +
               Number(r.pointer.position.x) + " " + Number(r.pointer.position.y);
    case InputRecord::Kind::Text: return line + "text " + r.text;
    case InputRecord::Kind::Composition: return line + "compose " + r.text;
    case InputRecord::Kind::Scroll:
        return line + "scroll " + Number(r.position.x) + " " + Number(r.position.y) + " " + Number(r.notches);
    case InputRecord::Kind::Key: return line + "key " + EnumToString(r.key);
    case InputRecord::Kind::FocusLost: return line + "focuslost";
    case InputRecord::Kind::Back: return line + "back";
    case InputRecord::Kind::Choice: return line + "choice " + r.text;
    }
    return line;
}

std::optional<InputRecord> InputRecordText::Read(const std::string& line, std::string& error) {
    std::istringstream in(line);
    InputRecord r;
    long long frame = 0;
    std::string kind;
    if (!ReadInt(in, frame) || frame < 0) {
        error = "'" + line + "': no frame number";
        return std::nullopt;
    }
    r.frame = frame;
    if (!(in >> kind)) {
        error = "'" + line + "': no input after the frame";
        return std::nullopt;
    }
    bool ok = true;
    if (kind == "down" || kind == "move" || kind == "up") {
        long long id = 0;
        r.kind = InputRecord::Kind::Pointer;
        r.pointer.phase = kind == "down" ? PointerPhase::Down : kind == "move" ? PointerPhase::Move : PointerPhase::Up;
        // The checks stop at the first failure, and the order of reads is the order Write uses.
        // The upper limit on the id also guarantees that it fits the int below.
        ok = ReadInt(in, id) && id >= 0 && id <= 1000 && ReadFloat(in, r.pointer.position.x) &&
             ReadFloat(in, r.pointer.position.y) && AtEnd(in);
        r.pointer.pointerId = static_cast<int>(id);
    } else if (kind == "scroll") {
        r.kind = InputRecord::Kind::Scroll;
        ok = ReadFloat(in, r.position.x) && ReadFloat(in, r.position.y) && ReadFloat(in, r.notches) && AtEnd(in);
    } else if (kind == "key") {
        std::string name;
        r.kind = InputRecord::Kind::Key;
        // A missing word and an unknown name both end up as an empty optional, so one check covers
        // them.
        const auto key = (in >> name) ? EnumFromName<Key>(name) : std::nullopt;
        ok = key.has_value() && AtEnd(in);
        if (key) r.key = *key;
    } else if (kind == "text" || kind == "compose" || kind == "choice") {
        r.kind = kind == "text" ? InputRecord::Kind::Text : kind == "compose" ? InputRecord::Kind::Composition : InputRecord::Kind::Choice;
        r.text = Rest(in);
        // Empty text is valid for "compose", where it means the composition has ended, and for
        // "text"; a choice must name something.
        ok = r.kind != InputRecord::Kind::Choice || !r.text.empty();
    } else if (kind == "focuslost" || kind == "back") {
        r.kind = kind == "back" ? InputRecord::Kind::Back : InputRecord::Kind::FocusLost;
        ok = AtEnd(in);
    } else {
        error = "'" + line + "': no input kind '" + kind + "'";
        return std::nullopt;
    }
    if (!ok) {
        error = "'" + line + "': the " + kind + " input is incomplete or has more than it takes";
        return std::nullopt;
    }
    return r;
}

} // namespace Engine
