#include "engine/AudioClipLibrary.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/MidiFileInfo.h"
#include "engine/SynthRecipeReader.h"
#include "engine/TextFormat.h"

namespace Engine {

AudioClipLibrary& AudioClipLibrary::Instance() {
    static AudioClipLibrary library;
    return library;
}

void AudioClipLibrary::Problem(std::string message) {
    Log::Error(message);
    _problems.push_back(std::move(message));
}

void AudioClipLibrary::LoadCatalogue() {
    if (_loaded) return;
    _loaded = true;
    if (auto text = Assets::LoadText(EffectsAsset, {".json"})) {
        std::vector<std::string> errors;
        for (SynthRecipe& r : SynthRecipeReader::Parse(*text, std::string(EffectsAsset) + ".json", errors))
            AddRecipe(std::move(r));
        for (std::string& e : errors) Problem(std::move(e));
    } else {
        Problem(std::string("No effect recipes: ") + EffectsAsset + ".json cannot be read");
    }
    const std::filesystem::path folder = Assets::Root() / "Sound";
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != MusicExtension) continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), Assets::Root(), ec);
        relative.replace_extension();
        _music.emplace(relative.generic_string(), it->path());
    }
}

void AudioClipLibrary::AddRecipe(SynthRecipe recipe) {
    _clips.erase(recipe.name);
    std::string name = recipe.name;
    _recipes.insert_or_assign(std::move(name), std::move(recipe));
}

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    _clips[clip->name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Make(const std::string& name) {
    if (auto r = _recipes.find(name); r != _recipes.end()) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->sampleRate = SoundSynth::SampleRate;
        clip->length = static_cast<float>(static_cast<size_t>(r->second.length * SoundSynth::SampleRate)) /
                       SoundSynth::SampleRate;
        clip->render = [recipe = r->second] { return SoundSynth::Render(recipe).samples; };
        return clip;
    }
    auto m = _music.find(name);
    if (m == _music.end()) return nullptr;
    std::string error;
    auto bytes = Assets::ReadFile(m->second);
    auto info = bytes ? MidiFileInfo::Read(*bytes, error) : std::nullopt;
    if (!info) {
        Problem(TextFormat::Of("The music '{0}' ({1}) cannot be played: {2}", name, m->second.string(),
                               bytes ? error : std::string("the file cannot be read")));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->file = m->second.string();
    clip->length = static_cast<float>(info->seconds);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second;
    const std::string key(name);
    if (auto clip = Make(key)) {
        _clips.emplace(key, clip);
        // Music is looked up when a screen or a room is set up, a moment before it plays: the
        // device may decode it meanwhile.
        if (clip->IsFile() && AudioDevice::Output()) AudioDevice::Output()->Prepare(clip);
        return clip;
    }
    if (!Contains(name)) Log::Error(TextFormat::Of("No sound clip named '{0}'", name));
    return nullptr;
}

bool AudioClipLibrary::Contains(std::string_view name) const {
    return _clips.find(name) != _clips.end() || _recipes.find(name) != _recipes.end() || IsMusic(name);
}

bool AudioClipLibrary::IsMusic(std::string_view name) const { return _music.find(name) != _music.end(); }

const SynthRecipe* AudioClipLibrary::Recipe(std::string_view name) const {
    auto it = _recipes.find(name);
    return it == _recipes.end() ? nullptr : &it->second;
}

std::vector<std::string> AudioClipLibrary::Names() const {
    std::map<std::string, int, std::less<>> all;
    for (const auto& [name, r] : _recipes) all[name];
    for (const auto& [name, path] : _music) all[name];
    for (const auto& [name, clip] : _clips) all[name];
    std::vector<std::string> names;
    for (const auto& [name, unused] : all) names.push_back(name);
    return names;
}

void AudioClipLibrary::Clear() {
    _loaded = false;
    _recipes.clear();
    _music.clear();
    _clips.clear();
    _problems.clear();
}

} // namespace Engine
