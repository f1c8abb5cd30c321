// Points at a named widget of an open window: the battle HUD's texts and slots, the area map's
// question button, the village's menu buttons, the world map's spot button. The battle's targets
// act only while a battle is being played.
#pragma once
#include <string>

#include "shell/tutorial/TutorialPositionBase.h"

namespace Korvane::Tutorial {

class TutorialPosition_Widget : public TutorialPositionBase {
public:
    TutorialPosition_Widget(std::string window, std::string widget, bool battleOnly)
        : _window(std::move(window)), _widget(std::move(widget)), _battleOnly(battleOnly) {}

    // The widget's centre while the window is open and the widget shown; none otherwise.
    std::optional<Engine::Vector2> CalcPosition() const override;

private:
    std::string _window, _widget;
    bool _battleOnly;
};

} // namespace Korvane::Tutorial
