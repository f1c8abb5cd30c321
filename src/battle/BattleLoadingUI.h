// The loading window shown while an expedition is being set up, with its progress.
#pragma once
#include "framework/ui/BaseUI.h"

namespace Korvane {

class BattleLoadingUI : public Nuvio::BaseUI {
public:
    void SetProgress(float progress);
};

} // namespace Korvane
