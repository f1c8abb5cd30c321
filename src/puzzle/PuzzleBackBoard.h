// The backdrop behind the blocks: the board's plane picture, drawn round the block area and under
// its cells, and the board's feedback surface: flashes when the party is hit or its shield holds,
// when an enemy attack is cancelled, a pulse while an attack is telegraphed, and colour cycles in
// select mode and in fever. The battle calls it; nothing here changes play.
#pragma once
#include <vector>

#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace Korvane {

class PuzzleBoard;

class PuzzleBackBoard : public Engine::SceneObject, public Engine::Drawable {
public:
    static constexpr const char* Asset = "UI/Image/BlockBG_Plane";
    // A flat scene has no depth and no back faces: the plane sits behind the blocks through its
    // drawing order, facing the viewer as it is.
    static constexpr int BehindBlocks = -1;
    static constexpr float FitShrink = 0.95f;

    enum class WarningType : int { Normal = 0, Cancelable = 1, Arbsorb = 2 };

    // The drawing's settable parameters.
    struct Look {
        Engine::Color stateColor{255, 255, 255, 255};
        float pulseSpeed = 0.0f;
        float baseColor[3] = {0.0f, 0.0f, 0.0f};
        float intensity[3] = {0.0f, 0.0f, 0.0f};
        bool red = false;
        bool blue = false;
    };

    explicit PuzzleBackBoard(PuzzleBoard* board);

    // Points of the backdrop, in its own units: the block area's corners and centre, and the outer
    // corners that must stay inside the board's parent.
    Engine::Vector2 min{-350.0f, -250.0f}, max{350.0f, 250.0f}, center{0.0f, 0.0f};
    Engine::Vector2 outMin{-360.0f, -260.0f}, outMax{360.0f, 260.0f};
    std::vector<Engine::Color> eventModeColors;
    std::vector<Engine::Color> feverColors;

    static constexpr float _hitDuration = 0.3f;
    static constexpr float _eventModeDuration = 0.1f;
    static constexpr float _feverWait = 0.15348f;
    static constexpr Engine::Color BlockColor{255, 192, 0, 255}; // (1, 0.7528169, 0)

    // Scales the backdrop (from `pixelsPerUnit`) and shrinks it by 0.95 until its outer corners fit
    // the parent's size; answers the scale, which gives the block area's size (max - min) * scale.
    float CalcPosition(Engine::Vector2 parentSize, float pixelsPerUnit = 1.0f);
    float FitScale() const { return _fitScale; }

    void ShowHit();
    void ShowShieldBlock();
    void ShowShieldAndHit();
    void ShowBlock();
    void StartWarning(float duration, WarningType warningType);
    void StopWarning();
    void Pause(bool pause);
    void Freeze(bool freeze);
    void PlayEventMode(bool play);
    void PlayFever(bool play);

    const Look& CurrentLook() const { return _look; }
    bool WarningRunning() const { return _warningRoutine.IsRunning(); }
    bool EventModeRunning() const { return _eventModeRoutine.IsRunning(); }
    bool FeverRunning() const { return _feverRoutine.IsRunning(); }
    float WarningElapsed() const { return _warningElapsed; }

    void Draw(Engine::IRenderer& renderer) override;

protected:
    void OnDestroy() override;

private:
    void StopFlash();
    void StopCycle(Engine::RoutineHandle& routine);
    Engine::Routine FlashRoutine(bool blueFirst, bool redAfter);
    Engine::Routine BlockRoutine();
    Engine::Routine WarningRoutine(float duration);
    Engine::Routine CycleRoutine(const std::vector<Engine::Color>* colors, float each, bool waitFrame);

    PuzzleBoard* _board;
    Look _look;
    Engine::Color _originColor{255, 255, 255, 255};
    bool _pause = false;
    bool _freeze = false;
    float _warningElapsed = 0.0f;
    float _fitScale = 1.0f;
    Engine::RoutineHandle _stateColorRoutine, _warningRoutine, _eventModeRoutine, _feverRoutine;
};

} // namespace Korvane
