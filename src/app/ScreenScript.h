// A few scripted steps over the running game, for screenshots and tools: press widgets by name,
// type into fields, switch language or text size, press back, drag, wait. Steps are separated by
// ";" and run a few frames apart so windows finish opening:
//   "lang English; click CreateNewButton; type inputField 홍길동; click CreateButton; wait 30"
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

class ScreenScript : public Engine::SceneObject {
public:
    // Frames between two steps.
    static constexpr int StepFrames = 8;

    explicit ScreenScript(std::vector<std::string> steps);
    static ScreenScript* Start(const std::string& script);
    static std::vector<std::string> Split(const std::string& script);
    // Steps a scene adds for its own screenshots (the fight's "defeat"), by verb.
    static inline std::map<std::string, std::function<void(const std::string&)>> sceneSteps;

private:
    Engine::Routine Run();
    void RunStep(const std::string& step);
    Engine::Routine Drag(float deltaX);

    std::vector<std::string> _steps;
    int _waitFrames = 0;
};
