// The day of play on a screen header: "System/PlayDate" with the current play data's day, in the
// current language.
#pragma once
#include "shell/views/PlayDataView.h"

namespace Korvane {

class PlayDateInfo : public PlayDataView {
public:
    static constexpr const char* PlayDateKey = "System/PlayDate";

    PlayDateInfo() : PlayDataView("PlayDateInfo") {}

protected:
    void OnShowPlayData(const std::shared_ptr<UserPlayData>& playData) override;
};

} // namespace Korvane
