// The day of play on a screen header: "System/PlayDate" with the current play data's day, in the
// current language.
#pragma once
#include "shell/views/PlayDataView.h"

namespace Korvane {

class PlayDateInfo : public PlayDataView {
public:
    static constexpr const char* PlayDateKey = "System/PlayDate";

    PlayDateInfo() : PlayDataView("PlayDateInfo") {}

    // The day also moves on under a shown header (an expedition's end counts one): a number compared.
    void Update() override;

protected:
    void OnShowPlayData(const std::shared_ptr<UserPlayData>& playData) override;

private:
    long long _shownDay = -1;
};

} // namespace Korvane
