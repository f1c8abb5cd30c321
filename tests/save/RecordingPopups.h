// A popup presenter that records what was asked and answers Yes/No popups as told.
#pragma once
#include <string>
#include <vector>

#include "save/IPopupPresenter.h"

class RecordingPopups : public Korvane::Save::IPopupPresenter {
public:
    void ShowOk(const std::string& key, const std::vector<std::string>& args = {}) override {
        shown.push_back(key);
        lastArgs = args;
    }
    void ShowYesNo(const std::string& key, const std::vector<std::string>& args,
                   std::function<void(bool)> answer) override {
        shown.push_back(key);
        lastArgs = args;
        answer(answerYes);
    }

    std::vector<std::string> shown;
    std::vector<std::string> lastArgs;
    bool answerYes = true;
};
