// `korvane --popup-demo`: a popup of each type, first in Korean and then in English, over a
// small backdrop. In the window each popup waits for the player; with autoAnswer (headless) the
// demo presses a button of each popup by name after a moment. Every popup and answer is logged.
#pragma once
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "framework/ui/PopupUI.h"


class PopupDemo : public Engine::SceneObject {
public:
    // Makes the managers the popups need (when missing) and starts the demo.
    static PopupDemo* Start(bool autoAnswer);

    explicit PopupDemo(bool autoAnswer) : Engine::SceneObject("PopupDemo"), _autoAnswer(autoAnswer) {}

    bool Finished() const { return _finished; }
    // "Korean Yes_No -> No", one line per answered popup.
    const std::vector<std::string>& Answers() const { return _answers; }

private:
    Engine::Routine Run();
    // One popup: open it, answer it when answering by itself, wait for the answer.
    Engine::Routine ShowPopup(const char* language, Nuvio::PopupUI::PopupType type, const char* textKey,
                              const char* autoButton);

    bool _autoAnswer;
    bool _finished = false;
    bool _failed = false;
    int _lastResultId = 0; // the backdrop's result label, looked up by id in case it is gone
    std::vector<std::string> _answers;
};
