// The game's sound clips by name ("Sound/Click", "Sound/BGM/Village"): the effect recipes of
// assets/Sound/Effects.json and the music files assets/Sound/**/<Name>.mid. Knowing the names
// costs one small read at start-up: the effects file is checked and its sounds' names noted, but
// a recipe is read only when its name is first used (found, asked about, added over); a clip is
// made the first time it is found, and a synthesised clip renders its samples only when a device
// first asks for them (AudioClip::Pcm).
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/SoundSynth.h"
#include "engine/SynthRecipeReader.h"

namespace Engine {

class AudioClipLibrary {
public:
    static constexpr const char* EffectsAsset = "Sound/Effects";
    static constexpr const char* MusicExtension = ".mid";

    static AudioClipLibrary& Instance();

    // Learns every clip name under the assets' Sound folder; a second call does nothing. Each
    // fault is logged as an error and kept in Problems(); the clips it does not touch still play.
    // A fault of the effects file as a whole is found here; a damaged recipe when its name is
    // first used (it is then no clip, as if it had never been written), a damaged instrument when
    // a sound first plays it (an instrument no sound plays, only by ReadEveryRecipe).
    void LoadCatalogue();
    // Reads every recipe not read yet, so each damaged one is in Problems() (a data check).
    void ReadEveryRecipe();
    void AddRecipe(SynthRecipe recipe);
    void Add(std::shared_ptr<const AudioClip> clip);
    // The clip, made on first use; nullptr with an error naming it when there is no such clip.
    std::shared_ptr<const AudioClip> Find(std::string_view name);
    bool Contains(std::string_view name);
    bool IsMusic(std::string_view name) const;
    // The recipe of a synthesised clip, or nullptr.
    const SynthRecipe* Recipe(std::string_view name);
    // Every known name, in name order (every recipe is read first).
    std::vector<std::string> Names();
    const std::vector<std::string>& Problems() const { return _problems; }
    void Clear();

private:
    struct Span {
        size_t at, size;
    };

    static std::string EffectsFile();
    void LoadEffects(std::string text);
    const SynthInstrument* Instrument(const std::string& name);
    void ForgetTheFileWhenRead();
    void LoadMusicNames();
    // Reads the recipe of `name` when the effects file holds it unread. Every use of a name comes
    // here first, so what the library holds for a name is what reading the whole file at start
    // gives; only the moment a damaged recipe is reported moves.
    void ReadUnread(std::string_view name);
    void Store(SynthRecipe recipe);
    std::shared_ptr<const AudioClip> Make(const std::string& name);
    void Problem(std::string message);

    bool _loaded = false;
    std::string _effects; // the effects file's text while some of its recipes are unread
    std::map<std::string, Span, std::less<>> _unread; // recipes written in _effects, not read yet
    std::map<std::string, Span, std::less<>> _unreadInstruments; // named instruments in _effects, not read yet
    SynthRecipeReader::Instruments _instruments;                // those read and sound
    std::map<std::string, SynthRecipe, std::less<>> _recipes;
    std::map<std::string, std::filesystem::path, std::less<>> _music;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::vector<std::string> _problems;
};

} // namespace Engine
