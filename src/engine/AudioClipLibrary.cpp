#include "engine/AudioClipLibrary.h"

#include "engine/Log.h"
#include "engine/SoundSynth.h"
#include "engine/TextFormat.h"

namespace Engine {

AudioClipLibrary& AudioClipLibrary::Instance() {
    static AudioClipLibrary library;
    return library;
}

void AudioClipLibrary::LoadSynthesised() {
    for (const SynthRecipe& recipe : SoundSynth::GameRecipes())
        if (!Contains(recipe.name)) Add(std::make_shared<const AudioClip>(SoundSynth::Render(recipe)));
}

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    _clips[clip->name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    auto it = _clips.find(name);
    if (it != _clips.end()) return it->second;
    Log::Error(TextFormat::Of("No sound clip named '{0}'", name));
    return nullptr;
}

bool AudioClipLibrary::Contains(std::string_view name) const { return _clips.find(name) != _clips.end(); }

std::vector<std::string> AudioClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : _clips) names.push_back(name);
    return names;
}

} // namespace Engine
