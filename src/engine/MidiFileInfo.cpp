/*
 * Measures how long a MIDI file lasts by walking its chunks. Read checks the header, then gives
 * each track chunk to ReadTrack through a Reader bounded to that chunk. Tempo changes from all
 * tracks gather in one map ordered by tick, and the latest track end is kept. Ticks become seconds
 * only after the last chunk, since a later track may still add a tempo change to an earlier tick.
 */
#include "engine/MidiFileInfo.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

// A cursor over big-endian data whose failure sticks: reading past the end yields 0 and sets the
// flag, so callers can read several fields and check Failed once.
class Reader {
public:
    Reader(std::string_view bytes, size_t at, size_t end) : _b(bytes), _at(at), _end(end) {}
    bool Has(size_t n) const { return _at + n <= _end; }
    size_t At() const { return _at; }
    std::uint32_t Byte() { return Has(1) ? static_cast<std::uint8_t>(_b[_at++]) : (_failed = true, 0u); }
    std::uint32_t Big(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | Byte();
        return v;
    }
    // Seven bits come from each byte, and a set high bit means another follows: 0x81 0x48 gives 1
    // * 128 + 72 = 200. A fourth byte that still has its high bit set is a failure.
    std::uint32_t VarLen() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t c = Byte();
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        _failed = true;
        return v;
    }
    void Skip(size_t n) {
        if (!Has(n)) _failed = true;
        _at = std::min(_at + n, _end);
    }
    bool Failed() const { return _failed; }

private:
    std::string_view _b;
    size_t _at, _end;
    bool _failed = false;
};

// Reads one track's events: its tempo changes go into `tempos`, its last tick is returned.
std::optional<std::int64_t> ReadTrack(Reader r, std::map<std::int64_t, std::uint32_t>& tempos, std::string& error) {
    std::int64_t tick = 0;
    std::uint32_t status = 0;
    while (r.Has(1)) {
        tick += r.VarLen();
        std::uint32_t first = r.Byte();
        if (first == 0xFF) {
            const std::uint32_t type = r.Byte();
            const std::uint32_t length = r.VarLen();
            // For two tempo events on the same tick, the one read last wins, across tracks too.
            if (type == 0x51 && length == 3) tempos[tick] = r.Big(3);
            else r.Skip(length);
            if (type == 0x2F) return r.Failed() ? std::nullopt : std::optional(tick);
        } else if (first == 0xF0 || first == 0xF7) {
            r.Skip(r.VarLen());
        } else {
            // In running status one data byte is already consumed, so a two-byte message skips 1
            // more and a one-byte message 0. A data byte before any status ends the track as an
            // error.
            const bool running = !(first & 0x80); // running status: `first` is the first data byte
            if (!running) status = first;
            else if (!status) break;
            const std::uint32_t kind = status & 0xF0;
            const int data = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            r.Skip(static_cast<size_t>(running ? data - 1 : data));
        }
        if (r.Failed()) break;
    }
    error = "a track ends without its end-of-track event";
    return std::nullopt;
}

} // namespace

std::optional<MidiFileInfo> MidiFileInfo::Read(std::string_view bytes, std::string& error) {
    Reader r(bytes, 0, bytes.size());
    // 14 bytes are the tag (4), the length (4) and three two-byte fields.
    if (bytes.substr(0, 4) != "MThd" || !r.Has(14)) {
        error = "not a standard MIDI file (no MThd header)";
        return std::nullopt;
    }
    r.Skip(4);
    const std::uint32_t headerLength = r.Big(4);
    r.Big(2); // format
    MidiFileInfo info;
    const int declared = static_cast<int>(r.Big(2));
    const std::uint32_t division = r.Big(2);
    // A set top bit marks timecode-based division, which has no ticks per beat; zero would make
    // the later division meaningless.
    if (division == 0 || (division & 0x8000)) {
        error = "only beat-based timing is supported";
        return std::nullopt;
    }
    info.ticksPerBeat = static_cast<int>(division);
    r.Skip(headerLength > 6 ? headerLength - 6 : 0);
    std::map<std::int64_t, std::uint32_t> tempos;
    while (r.Has(8)) {
        const size_t at = r.At();
        r.Skip(4);
        const std::uint32_t length = r.Big(4);
        if (!r.Has(length)) {
            error = "a track runs past the end of the file";
            return std::nullopt;
        }
        // Chunks with other tags are stepped over by their length and not counted as tracks.
        if (bytes.substr(at, 4) == "MTrk") {
            auto end = ReadTrack(Reader(bytes, r.At(), r.At() + length), tempos, error);
            if (!end) return std::nullopt;
            info.endTick = std::max(info.endTick, *end);
            ++info.tracks;
        }
        // ReadTrack worked on its own Reader, so this one still stands at the start of the chunk's
        // data.
        r.Skip(length);
    }
    if (info.tracks == 0 || info.tracks != declared) {
        error = "the header names " + std::to_string(declared) + " tracks, the file holds " + std::to_string(info.tracks);
        return std::nullopt;
    }
    // Seconds through the tempo map (120 beats a minute until the first tempo event).
    std::int64_t tick = 0;
    double usPerBeat = 500000.0;
    for (const auto& [at, tempo] : tempos) {
        // A tempo change at or after the end cannot affect the length.
        if (at >= info.endTick) break;
        // At 480 ticks a beat, 960 ticks at 500000 microseconds a beat add 1 second; if the tempo
        // then becomes 250000 and the end is tick 1920, the last stretch adds 0.5.
        info.seconds += static_cast<double>(at - tick) * usPerBeat / 1e6 / info.ticksPerBeat;
        tick = at;
        usPerBeat = tempo;
    }
    info.seconds += static_cast<double>(info.endTick - tick) * usPerBeat / 1e6 / info.ticksPerBeat;
    return info;
}

} // namespace Engine
