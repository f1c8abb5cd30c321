#include "shell/views/PlayDataView.h"

#include "save/GameSave.h"

namespace Korvane {

void PlayDataView::Update() {
    // A pointer comparison: the view redraws only when another play data became current.
    if (_following && GameSave::CurrentPlayData != _shown.lock()) Follow();
}

void PlayDataView::OnEnable() {
    if (!_destroyed && _text) Follow();
}

void PlayDataView::OnDisable() { Release(); }

void PlayDataView::OnDestroy() {
    Release();
    _destroyed = true;
}

void PlayDataView::Follow() {
    Release();
    _following = true;
    _shown = GameSave::CurrentPlayData;
    OnShowPlayData(GameSave::CurrentPlayData);
}

void PlayDataView::Release() {
    if (!_following) return;
    _following = false;
    OnReleasePlayData();
    _shown.reset();
}

} // namespace Korvane
