// The game's sound clips by name ("Sound/Click", "Music/Village"), synthesised once at start-up.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"

namespace Engine {

class AudioClipLibrary {
public:
    static AudioClipLibrary& Instance();

    // Renders every clip of SoundSynth::GameRecipes(); a second call does nothing.
    void LoadSynthesised();
    void Add(std::shared_ptr<const AudioClip> clip);
    // The clip, or nullptr with an error naming it.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;
    void Clear() { _clips.clear(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
};

} // namespace Engine
