#!/usr/bin/env python3
"""Writes the game's music, assets/Sound/BGM/<Name>.mid, from the note texts beside it
(assets/Sound/BGM/<Name>.notes). Run it after changing a note text and commit both files;
with --check it only says whether every committed file is what its note text makes.

A note text, line by line ('#' at a line's start or after a space starts a comment):

    tempo 96                 beats a minute
    meter 4                  beats a bar; every bar of every track is checked against it
    loop yes|no              a loop must have tracks of one length: its end joins its start
    track Lead program=73 channel=0 volume=100 velocity=90 pan=64
    | C5q E5q G5q E5q | D5h. -q |

Bars are written between '|' and may run over several lines. A token is a pitch, a chord of
pitches joined by '+', or '-' for a rest, followed by its length: w 4 beats, h 2, q 1, e 1/2,
s 1/4, t 1/3 (a triplet eighth); a '.' after a letter adds half of it, and several letters add up
('C4hq' lasts 3 beats). A pitch is a letter, an optional '#' or 'b' and an octave (C4 is middle
C, MIDI 60), or 'n' and a MIDI number ('n38'). On the drum channel (channel=9) the letters
K kick, S snare, H closed hat, O open hat, X crash, R ride, T low tom, M mid tom, P hand clap may
be used. A bar holding only '%' repeats the bar before it. A '!' after the length plays the
note louder, a '?' softer; '~' after the length joins it to the next token of the same pitch (a
tie across a bar line).
"""
import glob
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BGM = os.path.join(os.path.dirname(HERE), "assets", "Sound", "BGM")
TICKS = 480  # ticks a beat

LENGTHS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25, "t": 1.0 / 3.0}
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUMS = {"K": 36, "S": 38, "H": 42, "O": 46, "X": 49, "R": 51, "T": 45, "M": 47, "P": 39}
TOKEN = re.compile(r"^(?P<pitch>[^whqest.!?~]+|-)(?P<len>(?:[whqest]\.?)+)(?P<mark>[!?~]*)$")


class NoteTextError(Exception):
    pass


def pitch_number(text, drums, where):
    if text.startswith("n") and text[1:].isdigit():
        number = int(text[1:])
    elif drums and text in DRUMS:
        number = DRUMS[text]
    else:
        m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", text)
        if not m:
            raise NoteTextError(f"{where}: '{text}' is not a pitch")
        number = 12 * (int(m.group(3)) + 1) + STEPS[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    if not 0 <= number <= 127:
        raise NoteTextError(f"{where}: '{text}' is outside the MIDI range")
    return number


def token_beats(text):
    beats, i = 0.0, 0
    while i < len(text):
        value = LENGTHS[text[i]]
        if i + 1 < len(text) and text[i + 1] == ".":
            value *= 1.5
            i += 1
        beats += value
        i += 1
    return beats


class Track:
    def __init__(self, name, options, where):
        self.name = name
        self.channel = int(options.get("channel", 0))
        self.program = int(options.get("program", 0))
        self.volume = int(options.get("volume", 100))
        self.velocity = int(options.get("velocity", 90))
        self.pan = int(options.get("pan", 64))
        self.reverb = int(options.get("reverb", 40))
        if not 0 <= self.channel <= 15 or not 0 <= self.program <= 127:
            raise NoteTextError(f"{where}: channel 0-15 and program 0-127")
        self.notes = []  # (start beat, beats, pitch, velocity)
        self.bars = []   # beats in each bar
        self.beat = 0.0
        self.ties = {}   # pitch -> index of the note a '~' holds open
        self.last_bar = []


def parse(text, source):
    tempo, meter, loop = 100.0, 4.0, True
    tracks, track, bar = [], None, None
    for number, raw in enumerate(text.splitlines(), 1):
        where = f"{source}:{number}"
        line = re.split(r"(?:^|\s)#", raw, maxsplit=1)[0].strip()  # F#4 is a pitch, " #" a comment
        if not line:
            continue
        words = line.split()
        if words[0] == "tempo":
            tempo = float(words[1])
        elif words[0] == "meter":
            meter = float(words[1])
        elif words[0] == "loop":
            loop = words[1] == "yes"
        elif words[0] == "track":
            if bar:
                raise NoteTextError(f"{where}: the bar before has no closing '|'")
            options = dict(w.split("=", 1) for w in words[2:])
            track = Track(words[1], options, where)
            tracks.append(track)
            bar = None
        else:
            if track is None:
                raise NoteTextError(f"{where}: notes before the first 'track' line")
            for word in line.replace("|", " | ").split():
                if word == "|":
                    if bar:  # '| |' and a line's first '|' close nothing
                        close_bar(track, bar, where)
                    bar = []
                    continue
                if bar is None:
                    raise NoteTextError(f"{where}: a bar starts with '|'")
                bar.append(word)
    if bar:
        raise NoteTextError(f"{source}: the last bar has no closing '|'")
    for t in tracks:
        for beats, where in t.bars:
            if abs(beats - meter) > 1e-6:
                raise NoteTextError(f"{where}: a bar of track {t.name} has {beats:g} beats, not {meter:g}")
    if not tracks:
        raise NoteTextError(f"{source}: no track")
    lengths = {round(t.beat, 6) for t in tracks}
    if loop and len(lengths) > 1:
        raise NoteTextError(f"{source}: a loop needs tracks of one length, not {sorted(lengths)} beats")
    return tempo, max(t.beat for t in tracks), tracks


def close_bar(track, words, where):
    if words == ["%"]:  # the bar before, again
        if not track.last_bar:
            raise NoteTextError(f"{where}: '%' repeats the bar before, and there is none")
        words = track.last_bar
    track.last_bar = words
    track.bars.append((sum(add_token(track, w, where) for w in words), where))


def add_token(track, word, where):
    m = TOKEN.match(word)
    if not m:
        raise NoteTextError(f"{where}: '{word}' is not a note (pitch and length, e.g. C4q)")
    beats = token_beats(m.group("len"))
    mark = m.group("mark")
    velocity = track.velocity + (20 if "!" in mark else 0) - (25 if "?" in mark else 0)
    velocity = max(1, min(127, velocity))
    if m.group("pitch") != "-":
        held = {}
        for name in m.group("pitch").split("+"):
            pitch = pitch_number(name, track.channel == 9, where)
            if pitch in track.ties:  # the tied note goes on
                index = track.ties.pop(pitch)
                start, length, p, v = track.notes[index]
                track.notes[index] = (start, length + beats, p, v)
            else:
                index = len(track.notes)
                track.notes.append((track.beat, beats, pitch, velocity))
            if "~" in mark:
                held[pitch] = index
        track.ties = held
    else:
        track.ties = {}
    track.beat += beats
    return beats


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def chunk(kind, data):
    return kind + struct.pack(">I", len(data)) + data


def track_chunk(events, end_tick):
    data, now = b"", 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += var_len(tick - now) + message
        now = tick
    data += var_len(max(0, end_tick - now)) + b"\xff\x2f\x00"
    return chunk(b"MTrk", data)


def midi_bytes(tempo, beats, tracks):
    end = round(beats * TICKS)
    head = [(0, 0, b"\xff\x51\x03" + struct.pack(">I", round(60_000_000 / tempo))[1:]),
            (0, 0, b"\xff\x58\x04\x04\x02\x18\x08")]
    out = [track_chunk(head, end)]
    for t in tracks:
        c = t.channel
        events = [(0, 0, b"\xff\x03" + var_len(len(t.name)) + t.name.encode()),
                  (0, 1, bytes([0xC0 | c, t.program])),
                  (0, 1, bytes([0xB0 | c, 7, t.volume])),
                  (0, 1, bytes([0xB0 | c, 10, t.pan])),
                  (0, 1, bytes([0xB0 | c, 91, t.reverb]))]
        for start, length, pitch, velocity in t.notes:
            on = round(start * TICKS)
            # Released a little early so every note is over before the loop's end joins its start.
            off = min(end, max(on + 1, round((start + length) * TICKS) - TICKS // 16))
            events.append((on, 3, bytes([0x90 | c, pitch, velocity])))
            events.append((off, 2, bytes([0x80 | c, pitch, 0])))
        out.append(track_chunk(events, end))
    header = chunk(b"MThd", struct.pack(">HHH", 1, len(out), TICKS))
    return header + b"".join(out)


def main(args):
    check = "--check" in args  # compare with the committed files instead of writing them
    paths = [a for a in args if a != "--check"] or sorted(glob.glob(os.path.join(BGM, "*.notes")))
    failed = False
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                tempo, beats, tracks = parse(f.read(), os.path.basename(path))
        except NoteTextError as e:
            print(f"error: {e}", file=sys.stderr)
            failed = True
            continue
        target = os.path.splitext(path)[0] + ".mid"
        data = midi_bytes(tempo, beats, tracks)
        if check:
            old = open(target, "rb").read() if os.path.exists(target) else b""
            if old != data:
                print(f"error: {os.path.relpath(target)} is not what {os.path.basename(path)} makes: run this script",
                      file=sys.stderr)
                failed = True
            continue
        with open(target, "wb") as f:
            f.write(data)
        print(f"{os.path.relpath(target)}: {beats:g} beats, {beats * 60 / tempo:.1f} s, {len(tracks)} tracks")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
