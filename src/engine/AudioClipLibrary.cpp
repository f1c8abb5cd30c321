#include "engine/AudioClipLibrary.h"

#include "engine/Assets.h"
#include "engine/JsonOutline.h"
#include "engine/Log.h"
#include "engine/MidiFileInfo.h"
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
        LoadEffects(std::move(*text));
    } else {
        Problem(std::string("No effect recipes: ") + EffectsAsset + ".json cannot be read");
    }
    LoadMusicNames();
}

// A music file's name is its path from the assets folder with both made canonical, as
// std::filesystem::relative gives it; the two folders are made canonical once rather than
// for every file (each costs a look at every folder on the way), which gives the same for a
// file below them that is no link.
void AudioClipLibrary::LoadMusicNames() {
    namespace fs = std::filesystem;
    const fs::path folder = Assets::Root() / "Sound";
    std::error_code ec;
    const fs::path canonicalRoot = fs::weakly_canonical(Assets::Root(), ec);
    const fs::path canonicalFolder = ec ? fs::path() : fs::weakly_canonical(folder, ec);
    const bool canonical = !ec;
    ec.clear();
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != MusicExtension) continue;
        fs::path relative =
            canonical && !it->is_symlink()
                ? (canonicalFolder / it->path().lexically_relative(folder)).lexically_relative(canonicalRoot)
                : fs::relative(it->path(), Assets::Root(), ec);
        relative.replace_extension();
        _music.emplace(relative.generic_string(), it->path());
    }
}

std::string AudioClipLibrary::EffectsFile() { return std::string(EffectsAsset) + ".json"; }

void AudioClipLibrary::LoadEffects(std::string text) {
    std::vector<std::string> errors;
    JsonOutline outline;
    const JsonOutline::Member* sounds = outline.Read(text, {"instruments", "sounds"}) ? outline.Last("sounds") : nullptr;
    if (!sounds || sounds->kind != JsonOutline::Kind::Object) {
        // Damaged as a whole, or not plain enough to read a part at a time: read it all now, and
        // the reader says what is wrong.
        for (SynthRecipe& r : SynthRecipeReader::Parse(text, EffectsFile(), errors)) AddRecipe(std::move(r));
    } else {
        auto span = [&](std::string_view part) { return Span{static_cast<size_t>(part.data() - text.data()), part.size()}; };
        // A name written twice keeps its last text, as a parser keeps the last of a key.
        const JsonOutline::Member* instruments = outline.Last("instruments");
        if (instruments && instruments->kind == JsonOutline::Kind::Object)
            for (const JsonOutline::Member& in : instruments->members)
                _unreadInstruments.insert_or_assign(in.key, span(in.value));
        for (const JsonOutline::Member& sound : sounds->members) _unread.insert_or_assign(sound.key, span(sound.value));
        _effects = std::move(text);
        if (_unread.empty()) ReadEveryRecipe(); // no sound will ask for the instruments: their faults are told now
        // A clip added before the catalogue was learnt meets its recipe now, as it always did, so
        // a clip held is never of an unread name.
        std::vector<std::string> held;
        for (const auto& [name, clip] : _clips)
            if (_unread.count(name)) held.push_back(name);
        for (const std::string& name : held) ReadUnread(name);
    }
    for (std::string& e : errors) Problem(std::move(e));
}

void AudioClipLibrary::ReadUnread(std::string_view name) {
    if (_unread.empty()) return;
    auto it = _unread.find(name);
    if (it == _unread.end()) return;
    const std::string key = it->first;
    const Span span = it->second;
    _unread.erase(it);
    std::vector<std::string> errors;
    auto recipe = SynthRecipeReader::ParseSound(
        key, std::string_view(_effects).substr(span.at, span.size),
        [this](const std::string& instrument) { return Instrument(instrument); }, EffectsFile(), errors);
    if (recipe) Store(std::move(*recipe));
    for (std::string& e : errors) Problem(std::move(e));
    ForgetTheFileWhenRead();
}

// A named instrument, read the first time a sound plays it (its fault is told then).
const SynthInstrument* AudioClipLibrary::Instrument(const std::string& name) {
    if (auto known = _instruments.find(name); known != _instruments.end()) return &known->second;
    auto it = _unreadInstruments.find(name);
    if (it == _unreadInstruments.end()) return nullptr;
    const Span span = it->second;
    _unreadInstruments.erase(it);
    std::vector<std::string> errors;
    auto instrument =
        SynthRecipeReader::ParseInstrument(name, std::string_view(_effects).substr(span.at, span.size), EffectsFile(), errors);
    for (std::string& e : errors) Problem(std::move(e));
    return instrument ? &_instruments.emplace(name, *instrument).first->second : nullptr;
}

void AudioClipLibrary::ForgetTheFileWhenRead() {
    if (!_unread.empty() || !_unreadInstruments.empty()) return;
    _effects = std::string();
    _instruments.clear();
}

// Instruments first, then sounds, each in name order: the faults come as reading the file whole
// gives them.
void AudioClipLibrary::ReadEveryRecipe() {
    while (!_unreadInstruments.empty()) Instrument(std::string(_unreadInstruments.begin()->first));
    while (!_unread.empty()) ReadUnread(std::string(_unread.begin()->first));
    ForgetTheFileWhenRead();
}

void AudioClipLibrary::Store(SynthRecipe recipe) {
    _clips.erase(recipe.name);
    std::string name = recipe.name;
    _recipes.insert_or_assign(std::move(name), std::move(recipe));
}

void AudioClipLibrary::AddRecipe(SynthRecipe recipe) {
    ReadUnread(recipe.name);
    Store(std::move(recipe));
}

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    ReadUnread(clip->name);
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
    if (auto it = _clips.find(name); it != _clips.end()) return it->second; // never an unread name
    ReadUnread(name);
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

bool AudioClipLibrary::Contains(std::string_view name) {
    if (_clips.find(name) != _clips.end()) return true;
    ReadUnread(name);
    return _recipes.find(name) != _recipes.end() || IsMusic(name);
}

bool AudioClipLibrary::IsMusic(std::string_view name) const { return _music.find(name) != _music.end(); }

const SynthRecipe* AudioClipLibrary::Recipe(std::string_view name) {
    ReadUnread(name);
    auto it = _recipes.find(name);
    return it == _recipes.end() ? nullptr : &it->second;
}

std::vector<std::string> AudioClipLibrary::Names() {
    ReadEveryRecipe();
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
    _effects.clear();
    _unread.clear();
    _unreadInstruments.clear();
    _instruments.clear();
    _recipes.clear();
    _music.clear();
    _clips.clear();
    _problems.clear();
}

} // namespace Engine
