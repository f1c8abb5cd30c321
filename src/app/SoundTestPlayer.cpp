/*
 * Steps through the clip names on a timer, playing each one and drawing its name and progress.
 * PlayCurrent starts the clip at _index and sets the start and end of its turn; Update waits for
 * that end plus the gap, stops the sound and moves on, and Draw only reads the same fields. When
 * _index passes the last name, PlayCurrent asks the program to quit.
 */
#include "SoundTestPlayer.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/AudioClipLibrary.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "framework/audio/SoundManager.h"

namespace {

using Engine::AudioClipLibrary;
using Engine::Color;
using Engine::Rect;
using Engine::TextAlign;

constexpr Color Backdrop{20, 22, 36, 255};
constexpr Color Panel{36, 40, 64, 255};
constexpr Color Bright{250, 236, 200, 255};
constexpr Color Soft{170, 180, 210, 255};
constexpr Color Bar{255, 170, 60, 255};

} // namespace

// The sound manager is loaded and the names are filled in before PlayCurrent, which uses both;
// with no names it would quit at once.
SoundTestPlayer* SoundTestPlayer::Start() {
    Nuvio::SoundManager::Load();
    auto* player = Engine::World::Instance().Create<SoundTestPlayer>();
    player->_names = AudioClipLibrary::Instance().Names();
    player->PlayCurrent();
    return player;
}

// Music is tested first, so a music clip is never classed as a loop. A clip without a recipe
// counts as a plain effect.
SoundTestPlayer::Kind SoundTestPlayer::KindOf(const std::string& name) {
    auto& clips = AudioClipLibrary::Instance();
    if (clips.IsMusic(name)) return Kind::Music;
    const Engine::SynthRecipe* recipe = clips.Recipe(name);
    return recipe && recipe->loop ? Kind::Loop : Kind::Effect;
}

const char* SoundTestPlayer::KindName(Kind kind) {
    switch (kind) {
    case Kind::Music: return "music";
    case Kind::Loop: return "looping effect";
    case Kind::Effect: break;
    }
    return "effect";
}

// Loads the catalogue itself, so it works without Start. A name whose clip is not found is still
// listed and counted, with 0.00 s.
std::string SoundTestPlayer::List() {
    auto& clips = AudioClipLibrary::Instance();
    clips.LoadCatalogue();
    std::string out;
    const auto names = clips.Names();
    for (const std::string& name : names) {
        auto clip = clips.Find(name);
        out += Engine::TextFormat::Of("{0}\t{1}\t{2:F2} s\n", name, KindName(KindOf(name)), clip ? clip->Length() : 0.0f);
    }
    out += Engine::TextFormat::Of("{0} clips\n", names.size());
    return out;
}

void SoundTestPlayer::PlayCurrent() {
    if (_index >= _names.size()) {
        Engine::Application::Quit();
        return;
    }
    auto* sound = Nuvio::SoundManager::Instance;
    auto clip = AudioClipLibrary::Instance().Find(_names[_index]);
    const float length = clip ? clip->Length() : 0.0f;
    float turn = length;
    switch (KindOf(_names[_index])) {
    case Kind::Music:
        // A 42 s piece gets 10 s and a 6 s piece its full 6 s. A missing clip has length 0, so its
        // turn is over at once and only the gap passes.
        turn = std::min(length, MusicTurn);
        if (clip) sound->PlayBGM(clip, true, false);
        break;
    case Kind::Loop:
        // The clip's own length is ignored, since a loop has no end to wait for.
        turn = LoopTurn;
        if (clip) sound->PlaySfxLoop(clip);
        break;
    case Kind::Effect:
        if (clip) sound->PlaySfx(clip);
        break;
    }
    _turnStart = Engine::Time::time;
    _turnEnd = _turnStart + turn;
}

void SoundTestPlayer::StopCurrent() {
    auto* sound = Nuvio::SoundManager::Instance;
    sound->StopBGM();
    sound->StopSfxLoop();
}

void SoundTestPlayer::Update() {
    // A 2 s effect started at time 10 gives way at 12.35. The index test keeps Update from asking
    // to quit again after the last clip.
    if (_index >= _names.size() || Engine::Time::time < _turnEnd + Gap) return;
    StopCurrent();
    ++_index;
    PlayCurrent();
}

void SoundTestPlayer::Draw(Engine::IRenderer& r) {
    using Engine::CanvasHeight;
    using Engine::CanvasWidth;
    r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Backdrop);
    r.DrawText("Sound test", {0, 140, CanvasWidth, 80}, 64, Bright, TextAlign::Center, true);
    r.DrawText("사운드 테스트", {0, 230, CanvasWidth, 50}, 36, Soft, TextAlign::Center, false);
    if (_names.empty()) return;
    // After the last clip _index equals the number of names, so the panel stays on the last one.
    // The empty check above keeps size() - 1 from wrapping.
    const size_t shown = std::min(_index, _names.size() - 1);
    const std::string& name = _names[shown];
    const Rect panel{40, 470, CanvasWidth - 80, 300};
    r.FillRoundRect(panel, 28, Panel);
    r.DrawText(name, {panel.x + 20, panel.y + 50, panel.w - 40, 70}, 44, Bright, TextAlign::Center, true);
    r.DrawText(KindName(KindOf(name)), {panel.x, panel.y + 140, panel.w, 50}, 32, Soft, TextAlign::Center, false);
    r.DrawText(Engine::TextFormat::Of("{0} / {1}", shown + 1, _names.size()), {panel.x, panel.y + 200, panel.w, 50}, 32,
               Soft, TextAlign::Center, false);
    // The floor avoids dividing by zero on a turn of length 0. At 3 s into a 10 s turn the bar is
    // 0.3 full; the clamp holds it at full during the gap.
    const double span = std::max(_turnEnd - _turnStart, 0.001);
    const float done = static_cast<float>(std::clamp((Engine::Time::time - _turnStart) / span, 0.0, 1.0));
    r.FillRoundRect({panel.x + 40, panel.y + 262, (panel.w - 80) * done, 14}, 7, Bar);
}
