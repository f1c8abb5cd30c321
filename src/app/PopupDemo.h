// `korvane --popup-demo`: a popup of each type, first in Korean and then in English, over a
// small backdrop. In the window each popup waits for the player; with autoAnswer (headless) the
// demo presses a button of each popup by name after a moment. Every popup and answer is logged.
#pragma once
#include <string>
#include <vector>

#include "framework/StaticInstance.h"
#include "framework/ui/PopupUI.h"


// A singleton, so the program's teardown of singletons ends it before the routines go.
class PopupDemo : public Nuvio::StaticInstance<PopupDemo> {
public:
    // Makes the managers the popups need (when missing) and starts the demo.
    static PopupDemo* Start(bool autoAnswer);

    PopupDemo() : Nuvio::StaticInstance<PopupDemo>("PopupDemo") {}

    bool Finished() const { return _finished; }
    // "Korean Yes_No -> No", one line per answered popup.
    const std::vector<std::string>& Answers() const { return _answers; }

private:
    Engine::Routine Run();
    // One popup: open it, answer it when answering by itself, wait for the answer.
    Engine::Routine ShowPopup(const char* language, Nuvio::PopupUI::PopupType type, const char* textKey,
                              const char* autoButton);

    bool _autoAnswer = true;
    bool _finished = false;
    bool _failed = false;
    int _lastResultId = 0; // the backdrop's result label, looked up by id in case it is gone
    std::vector<std::string> _answers;
};
