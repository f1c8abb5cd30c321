// `korvane --sound-test`: every clip the game has, one after another through the sound manager,
// with its name on screen, so each can be heard and judged. Effects play once, looping effects
// and music for a few seconds each; after the last clip the program ends. Headless it only
// lists them (name, kind, seconds).
#pragma once
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

class SoundTestPlayer : public Engine::SceneObject, public Engine::Drawable {
public:
    static constexpr float Gap = 0.35f;        // silence between two clips
    static constexpr float LoopTurn = 2.5f;    // how long a looping effect is heard
    static constexpr float MusicTurn = 10.0f;  // music longer than this is cut here

    SoundTestPlayer() : Engine::SceneObject("SoundTest") {}

    static SoundTestPlayer* Start();
    static std::string List();

    void Update() override;
    void Draw(Engine::IRenderer& renderer) override;
    size_t Index() const { return _index; }
    const std::vector<std::string>& Names() const { return _names; }

private:
    enum class Kind { Effect, Loop, Music };
    static Kind KindOf(const std::string& name);
    static const char* KindName(Kind kind);
    void PlayCurrent();
    void StopCurrent();

    std::vector<std::string> _names;
    size_t _index = 0;
    double _turnStart = 0.0;
    double _turnEnd = 0.0;
};
