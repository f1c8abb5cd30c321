// The data behind the sounds: effect recipes as a designer writes them, MIDI files as the music
// script writes them, and the limiter that keeps the mix clean.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/MidiFileInfo.h"
#include "engine/MusicFrames.h"
#include "engine/PeakLimiter.h"
#include "engine/SoundSynth.h"
#include "engine/SynthRecipeReader.h"

using namespace Engine;

// Numbers follow 12 * (octave + 1) + semitone, so F#3 is 12 * 4 + 6 = 54 and Bb5 is 12 * 6 + 10 =
// 82. A plain number such as "72" passes through as it is. The lowest name here, C-1, gives 0,
// which leaves -1 free to mean unreadable text: an unknown letter, a missing octave, trailing
// characters or an empty string.
TEST(SynthRecipeReaderTest, NoteNames) {
    struct Case {
        const char* name;
        int number;
    } cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"C-1", 0}, {"72", 72}, {"H4", -1}, {"C", -1}, {"C4x", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(SynthRecipeReader::NoteNumber(c.name), c.number) << c.name;
}

TEST(SynthRecipeReaderTest, ReadsInstrumentsNotesRepeatsAndTheDefaultLength) {
    // The first part refers to the instrument "p" by name and the second carries its own inline,
    // so both ways of giving one are read. No length is written in the sound, so it has to come
    // from the notes.
    std::vector<std::string> errors;
    const auto recipes = SynthRecipeReader::Parse(R"({
      "instruments": {"p": {"wave": "square", "release": 0.1, "duty": 0.25, "glide": "exp",
                            "filter": {"type": "highpass", "cutoff": 300, "to": 900, "q": 2}}},
      "sounds": {"Roll": {"peak": 0.5, "parts": [
          {"instrument": "p", "notes": [{"at": 0.1, "hold": 0.05, "note": "C5", "repeat": 3, "every": 0.2, "step": 12, "fade": 0.5}]},
          {"instrument": {"wave": "noise"}, "notes": [{"hold": 0.01}]}]}}})",
                                                  "test.json", errors);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(recipes.size(), 1u);
    const SynthRecipe& r = recipes[0];
    EXPECT_FLOAT_EQ(r.peak, 0.5f);
    ASSERT_EQ(r.parts.size(), 2u);
    const SynthInstrument& in = r.parts[0].instrument;
    EXPECT_EQ(in.wave, Waveform::Square);
    EXPECT_EQ(in.glide, Glide::Exponential);
    EXPECT_EQ(in.filter.type, FilterType::HighPass);
    EXPECT_FLOAT_EQ(in.filter.cutoffTo, 900.0f);
    const auto& notes = r.parts[0].notes;
    ASSERT_EQ(notes.size(), 3u);
    // Repeats count from the written note, so index 2 lies two repeats on. Its start is 0.1 + 2 *
    // 0.2 = 0.5, its pitch is 2 * 12 semitones above C5 (note 72), which is two octaves or four
    // times the frequency, and its volume is 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(notes[2].start, 0.5f, 1e-6f);
    EXPECT_NEAR(notes[2].frequency, 4.0f * SoundSynth::NoteFrequency(72), 0.01f);
    EXPECT_FLOAT_EQ(notes[2].volume, 0.25f);
    // Until the last release ends: 0.5 + 0.05 + 0.1.
    EXPECT_NEAR(r.length, 0.65f, 1e-5f);
}

TEST(SynthRecipeReaderTest, EachFaultNamesItsSoundAndTheOthersStay) {
    struct Case {
        const char* sound;
        const char* message;
    } cases[] = {
        {R"({"parts": [{"instrument": {"wave": "hum"}, "notes": [{"note": "C4"}]}]})", "'wave' is \"hum\", not one of"},
        {R"({"parts": [{"instrument": "nobody", "notes": [{"note": "C4"}]}]})", "no instrument named \"nobody\""},
        {R"({"parts": [{"notes": [{"note": "H9"}]}]})", "'note' is \"H9\", not a note"},
        {R"({"parts": [{"notes": [{"hold": 0.1}]}]})", "a note needs a 'note' or a 'freq'"},
        {R"({"parts": [{"notes": [{"note": "C4", "hold": -1}]}]})", "'hold' is -1"},
        {R"({"peak": "loud", "parts": [{"notes": [{"note": "C4"}]}]})", "'peak' is not a number"},
        {R"({"parts": []})", "a sound needs a list of 'parts'"},
        {R"({"loop": 3, "parts": [{"notes": [{"note": "C4"}]}]})", "'loop' is true or false"},
    };
    // A fault costs only the sound it is in: "Good" stands next to the broken one and must be the
    // single recipe returned, with exactly one error for "Bad".
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The text stops right after the key "Bad", so the case's object becomes its value and the
        // two closing braces end "sounds" and the root.
        const std::string json = std::string(R"({"sounds": {"Good": {"parts": [{"notes": [{"note": "A4"}]}]}, "Bad": )") +
                                 c.sound + "}}";
        const auto recipes = SynthRecipeReader::Parse(json, "fx.json", errors);
        ASSERT_EQ(recipes.size(), 1u) << c.message;
        EXPECT_EQ(recipes[0].name, "Good");
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_NE(errors[0].find("fx.json: sound \"Bad\": "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0] << " / " << c.message;
    }
    std::vector<std::string> errors;
    // Text that cannot be parsed has no sound to blame, so the one error carries just the file
    // name.
    EXPECT_TRUE(SynthRecipeReader::Parse("{not json", "fx.json", errors).empty());
    EXPECT_EQ(errors, std::vector<std::string>{"fx.json: is not a JSON object"});
}

namespace {

// Root mean square of the samples in [from, to). The range must be non-empty and lie inside the
// vector, since the sum is divided by to - from.
float Rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

} // namespace

TEST(SoundSynthTest, ALowPassSweepDarkensNoiseAsItCloses) {
    SynthInstrument noise{Waveform::Noise, 0.001f, 0.01f, 1.0f, 0.001f};
    noise.filter = {FilterType::LowPass, 8000.0f, 100.0f, 0.7f};
    noise.glide = Glide::Exponential;
    // Both windows are 4000 samples of the same clip, about 45 to 136 ms and 0.86 to 0.95 s at
    // 44100 a second. Comparing them as a ratio keeps the clip's overall level out of the result.
    const AudioClip clip = SoundSynth::Render({"Sweep", 1.0f, false, 0.8f, {{noise, {{0, 1.0f, 1.0f, 1.0f, 0.0f}}}}});
    // Closing from 8 kHz to 100 Hz leaves far less of white noise's energy at the end.
    EXPECT_GT(Rms(clip.samples, 2000, 6000), 4.0f * Rms(clip.samples, 38000, 42000));
}

TEST(SoundSynthTest, AnExponentialGlideIsHalfwayInPitchAtHalfTime) {
    SynthInstrument sine{Waveform::Sine, 0.0005f, 0.01f, 1.0f, 0.0005f};
    sine.glide = Glide::Exponential;
    // An exponential glide multiplies by equal factors in equal times: from 200 to 800 Hz is a
    // factor of 4, so half the time gives a factor of 2.
    const AudioClip clip = SoundSynth::Render({"Glide", 1.0f, false, 0.8f, {{sine, {{0, 0.9995f, 200.0f, 1.0f, 800.0f}}}}});
    // Zero crossings in 50 ms around the middle: 400 Hz (linear would give 500 Hz).
    int crossings = 0;
    // Sample 22050 is the half second, and 1102 on each side make up the 50 ms. A sine changes
    // sign twice a cycle, so 400 Hz gives about 40 crossings and 500 Hz about 50; the tolerance of
    // 25 Hz is 2.5 crossings and keeps the two apart.
    for (size_t i = 22050 - 1102; i < 22050 + 1102; ++i) crossings += (clip.samples[i] < 0) != (clip.samples[i + 1] < 0);
    EXPECT_NEAR(crossings / 2.0 / 0.05, 400.0, 25.0);
}

namespace {

// A MIDI file as scripts/make-music.py writes one: a tempo track and one note track.
std::string Midi(std::uint32_t usPerBeat, int beats, bool endOfTrack = true, int declaredTracks = 2) {
    // Writes the low n bytes of v with the most significant first, as MIDI files store numbers:
    // be(480, 2) gives 01 E0.
    auto be = [](std::uint32_t v, int n) {
        std::string s;
        for (int i = n - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // The length field counts only the data, not the four letters or the field itself.
    auto chunk = [&](const char* kind, const std::string& data) { return std::string(kind) + be(static_cast<std::uint32_t>(data.size()), 4) + data; };
    // The explicit lengths are needed because these bytes contain zeros; a string built from the
    // bare literal would stop at the first one.
    const std::string tempo = std::string("\x00\xff\x51\x03", 4) + be(usPerBeat, 3) + std::string("\x00\xff\x2f\x00", 4);
    const int ticks = 480 * beats;
    std::string notes = std::string("\x00\x90\x3c\x64", 4);
    // The wait before the note ends is stored seven bits to a byte, with the high bit set on each
    // byte but the last. Eight beats are 3840 ticks and become 80 9E 00. Three bytes reach 2097151
    // ticks, so a much longer piece would need a fourth.
    notes += static_cast<char>(0x80 | ((ticks >> 14) & 0x7F));
    notes += static_cast<char>(0x80 | ((ticks >> 7) & 0x7F));
    notes += static_cast<char>(ticks & 0x7F);
    notes += std::string("\x3c\x00", 2); // running status: the note-on with velocity 0 ends the note
    if (endOfTrack) notes += std::string("\x00\xff\x2f\x00", 4);
    // The track count in the header comes from the argument while two track chunks are always
    // written, so a caller can make them disagree.
    return chunk("MThd", be(1, 2) + be(static_cast<std::uint32_t>(declaredTracks), 2) + be(480, 2)) + chunk("MTrk", tempo) +
           chunk("MTrk", notes);
}

} // namespace

TEST(MidiFileInfoTest, LengthFollowsTheTempo) {
    std::string error;
    // Eight beats of 500000 microseconds last 4 seconds. Below, the beat takes twice as long,
    // which doubles the seconds for the same number of ticks.
    auto info = MidiFileInfo::Read(Midi(500000, 8), error); // 120 beats a minute
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->tracks, 2);
    EXPECT_EQ(info->endTick, 8 * 480);
    EXPECT_NEAR(info->seconds, 4.0, 1e-9);
    info = MidiFileInfo::Read(Midi(1000000, 8), error); // 60 beats a minute
    ASSERT_TRUE(info) << error;
    EXPECT_NEAR(info->seconds, 8.0, 1e-9);
}

TEST(MidiFileInfoTest, DamagedFilesSayWhy) {
    // Cutting six bytes off the end removes the note's last two bytes and the end-of-track event,
    // while the chunk's length field still promises all 13. A file written without the event has a
    // correct length instead, so the two faults give different messages.
    const std::string whole = Midi(500000, 4);
    struct Case {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"", "not a standard MIDI file"},
        {"RIFF....WAVEfmt ", "not a standard MIDI file"},
        {whole.substr(0, whole.size() - 6), "a track runs past the end of the file"},
        {Midi(500000, 4, false), "a track ends without its end-of-track event"},
        {Midi(500000, 4, true, 3), "the header names 3 tracks, the file holds 2"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MidiFileInfo::Read(c.bytes, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(PeakLimiterTest, LoudFramesAreHeldUnderTheCeilingAndQuietOnesPassUntouched) {
    PeakLimiter limiter(1000, 0.9f, 0.05f);
    std::vector<float> quiet(200, 0.3f);
    // Process counts frames, not samples: 200 floats in two channels are 100 frames.
    limiter.Process(quiet.data(), 100, 2);
    for (float s : quiet) ASSERT_FLOAT_EQ(s, 0.3f);
    // Six effects' peaks on one frame.
    std::vector<float> loud = {3.0f, -2.0f};
    // The louder channel sets the gain, 0.9 / 3.0 = 0.3, and it applies to this very frame. The
    // other channel follows to -2.0 * 0.3 = -0.6.
    limiter.Process(loud.data(), 1, 2);
    EXPECT_FLOAT_EQ(loud[0], 0.9f);
    EXPECT_NEAR(loud[1], -0.6f, 1e-6f) << "both channels share one gain, so the image holds";
    EXPECT_FLOAT_EQ(limiter.Gain(), 0.3f);
    // It recovers within a few release times.
    std::vector<float> after(2 * 400, 0.3f);
    // 400 frames at 1000 a second are 0.4 s, eight times the release of 0.05 s.
    limiter.Process(after.data(), 400, 2);
    EXPECT_GT(limiter.Gain(), 0.99f);
    for (float s : after) ASSERT_LE(std::fabs(s), 0.9f);
}

TEST(MusicFramesTest, ALoopIsItsLengthWithTheRingingEndOverItsStart) {
    const std::vector<float> decoded = {1, 2, 3, 4, 5, 6, 0.5f, 0.25f}; // three stereo frames, then a ringing tail
    // The length is given in samples, so 6 means three stereo frames. What lies beyond it is added
    // onto the start: 1 + 0.5 = 1.5 and 2 + 0.25 = 2.25.
    EXPECT_EQ(MusicFrames::Looped(decoded, 6), (std::vector<float>{1.5f, 2.25f, 3, 4, 5, 6}));
    EXPECT_EQ(MusicFrames::Looped({1, 2}, 4), (std::vector<float>{1, 2, 0, 0})) << "a short decode is padded";
    // Even an empty decode with length zero gives one sample, so the result is not an empty
    // buffer.
    EXPECT_EQ(MusicFrames::Looped({}, 0).size(), 1u);
}

TEST(MusicFramesTest, ASinglePlayKeepsItsRingButNotTheSilenceAfter) {
    // The last sound is the 0.01 in the second frame. The cut falls after that whole frame, which
    // is why its silent partner stays.
    EXPECT_EQ(MusicFrames::Once({1, 2, 0.01f, 0, 0, 0, 0, 0}, 2), (std::vector<float>{1, 2, 0.01f, 0}));
    EXPECT_TRUE(MusicFrames::Once({0, 0, 0, 0}, 2).empty());
    EXPECT_EQ(MusicFrames::Once({1, 2, 3}, 2), (std::vector<float>{1, 2})) << "whole frames only";
}

TEST(MusicFramesTest, PiecesAreBroughtToOneLoudnessUnderAPeakCap) {
    std::vector<float> even = {0.05f, -0.05f, 0.05f, -0.05f, 0.0f, 0.0f}; // the silence does not count
    // The four sounding samples have a loudness of 0.05, so the gain is 2. Counting the two zeros
    // would lower the measure to about 0.041 and push the samples to about 0.12.
    MusicFrames::ScaleToLoudness(even, 0.1f, 0.7f);
    EXPECT_EQ(even, (std::vector<float>{0.1f, -0.1f, 0.1f, -0.1f, 0.0f, 0.0f}));
    std::vector<float> spiky(100, 0.01f); // quiet, with one loud hit: lifting it to 0.1 would clip the hit
    spiky.push_back(0.5f);
    // A gain of 0.7 / 0.5 = 1.4 takes the hit exactly to the cap, and the loudness asked for would
    // need more.
    MusicFrames::ScaleToLoudness(spiky, 0.1f, 0.7f);
    EXPECT_FLOAT_EQ(spiky.back(), 0.7f) << "the peak cap wins over the loudness";
    std::vector<float> silence(4, 0.0f);
    // Silence has no loudness to divide by, so it must come back as zeros.
    MusicFrames::ScaleToLoudness(silence, 0.1f, 0.7f);
    EXPECT_EQ(silence, std::vector<float>(4, 0.0f));
}
