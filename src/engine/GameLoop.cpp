/*
 * Runs one frame as a fixed sequence of passes over shared singletons. The clock moves first, so
 * input handed out by Dispatch is stamped with the new frame number.
 */
#include "engine/GameLoop.h"

#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Engine {

GameLoop& GameLoop::Instance() {
    static GameLoop loop;
    return loop;
}

void GameLoop::Step(float deltaTime) {
    Time::deltaTime = deltaTime;
    Time::time += deltaTime;
    ++Time::frameCount;

    Input::Instance().Dispatch();
    MainThreadQueue::Drain();
    World& world = World::Instance();
    world.UpdateAll();
    onUpdate.Raise();
    RoutineScheduler& routines = RoutineScheduler::Instance();
    routines.Tick();
    if (timerPass) timerPass(deltaTime);
    routines.TickEndOfFrame();
    world.FlushDestroyed();
    if (render) render();
}

void GameLoop::Reset() {
    RoutineScheduler::Instance().Reset();
    World::Instance().Clear();
    // Runs a second time because clearing the world may run code that starts routines; none of
    // those may outlive the reset.
    RoutineScheduler::Instance().Reset();
    Input::Instance().Reset();
    MainThreadQueue::Clear();
    onUpdate.Clear();
    timerPass = nullptr;
    render = nullptr;
    Time::Reset();
}

} // namespace Engine
