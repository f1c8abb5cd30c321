// The game's sound clips by name ("Sound/Click", "Sound/BGM/Village"): the effect recipes of
// assets/Sound/Effects.json and the music files assets/Sound/**/<Name>.mid. Knowing the names
// costs one small read at start-up; a clip is made the first time it is found, and a synthesised
// clip renders its samples only when a device first asks for them (AudioClip::Pcm).
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/SoundSynth.h"

namespace Engine {

class AudioClipLibrary {
public:
    static constexpr const char* EffectsAsset = "Sound/Effects";
    static constexpr const char* MusicExtension = ".mid";

    static AudioClipLibrary& Instance();

    // Learns every clip name under the assets' Sound folder; a second call does nothing. Each
    // fault (a damaged recipe, a music file that is not MIDI) is logged as an error and kept in
    // Problems(); the clips it does not touch still play.
    void LoadCatalogue();
    void AddRecipe(SynthRecipe recipe);
    void Add(std::shared_ptr<const AudioClip> clip);
    // The clip, made on first use; nullptr with an error naming it when there is no such clip.
    std::shared_ptr<const AudioClip> Find(std::string_view name);
    bool Contains(std::string_view name) const;
    bool IsMusic(std::string_view name) const;
    // The recipe of a synthesised clip, or nullptr.
    const SynthRecipe* Recipe(std::string_view name) const;
    // Every known name, in name order.
    std::vector<std::string> Names() const;
    const std::vector<std::string>& Problems() const { return _problems; }
    void Clear();

private:
    std::shared_ptr<const AudioClip> Make(const std::string& name);
    void Problem(std::string message);

    bool _loaded = false;
    std::map<std::string, SynthRecipe, std::less<>> _recipes;
    std::map<std::string, std::filesystem::path, std::less<>> _music;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::vector<std::string> _problems;
};

} // namespace Engine
