/*
 * Runs cloud saves and loads as routines that start only while the panel is shown. A request made
 * while it is hidden is reserved, asks for the panel through onVisibilityRequest and starts from
 * OnShown. A routine checks the sign-in, waits for the store with a deadline, does the transfer,
 * then reports by popup and asks to be hidden. The store's answers arrive through subscriptions
 * held while shown and set flags that the routines poll.
 */
#include "save/Option_Cloud.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "save/GameSave.h"
#include "save/PopupKeys.h"

namespace Korvane {

using Engine::Log;
namespace Keys = Save::PopupKeys;

Option_Cloud::Option_Cloud(Engine::ICloudStore& store, const Save::IGameServiceStatus& services,
                           Save::IPopupPresenter& popups)
    : _store(store), _services(services), _popups(popups) {}

Option_Cloud::~Option_Cloud() {
    // The routines and the store's callbacks use `this`, so both have to end before the object
    // does, even if it was never hidden.
    StopAllRoutines();
    Unsubscribe();
}

void Option_Cloud::OnShown() {
    _shown = true;
    Subscribe();
    // Subscribing and this reset both come before Initialize, so a failure answered during that
    // call is kept. The reset also gives each new showing a fresh try.
    _initFailed = false;
    if (!_store.IsInitialized()) {
        Log::Info("클라우드 초기화 시작");
        _store.Initialize();
    } else {
        Log::Info("클라우드 초기화 이미 되어 있음");
    }
    // Taken and cleared before either call, so a reservation serves once. If both are set, the
    // save runs and the load is dropped.
    const bool save = reserveSave, load = reserveLoad;
    reserveSave = reserveLoad = false;
    if (save) CloudSave();
    else if (load) CloudLoad();
}

void Option_Cloud::OnHidden() {
    _shown = false;
    // Hiding ends a save or load that is still waiting, and later answers from the store are no
    // longer heard.
    StopAllRoutines();
    Unsubscribe();
}

void Option_Cloud::CloudSave() {
    if (Busy()) return;
    if (_shown) {
        _routine = StartRoutine(SaveRoutine());
        return;
    }
    // Set before the request, because OnShown may run inside that call and looks for the flag.
    reserveSave = true;
    if (onVisibilityRequest) onVisibilityRequest(true);
}

void Option_Cloud::CloudLoad() {
    if (Busy()) return;
    if (_shown) {
        _routine = StartRoutine(LoadRoutine());
        return;
    }
    reserveLoad = true;
    if (onVisibilityRequest) onVisibilityRequest(true);
}

// The routines share the store's answers and the deadline: a second press waits for the first.
bool Option_Cloud::Busy() const {
    if (!_routine.IsRunning()) return false;
    Log::Info("a cloud save or load is already running; the request is ignored");
    return true;
}

bool Option_Cloud::SignedIn(const char* refusal) {
    if (_services.IsAvailable() && _services.IsSignedIn()) return true;
    Log::Info(refusal);
    _popups.ShowOk(Keys::CloudInitFail);
    HideSelf();
    return false;
}

// Ready means only that waiting can end, by success or by failure; StoreUsable tells the two apart
// afterwards.
bool Option_Cloud::StoreReady() const { return _store.IsInitialized() || _initFailed; }

bool Option_Cloud::StoreUsable() {
    if (_store.IsInitialized()) return true;
    // A failed initialisation has shown its popup already; a silent store gets one here.
    if (!_initFailed) _popups.ShowOk(Keys::CloudInitFail);
    HideSelf();
    return false;
}

void Option_Cloud::HideSelf() {
    if (onVisibilityRequest) onVisibilityRequest(false);
}

Engine::Routine Option_Cloud::SaveRoutine() {
    if (!SignedIn("GameService에 로그인 안되어 있어서 클라우드 저장 못함.")) co_return;
    Log::Info("클라우드 저장 시작");
    _storeDeadline = Engine::Time::time + AnswerTimeoutSeconds;
    // The deadline keeps a store that never answers from holding the routine for ever.
    co_await Engine::Until([this] { return StoreReady() || Engine::Time::time >= _storeDeadline; });
    if (!StoreUsable()) co_return;
    // Cleared before the request, since the store may answer inside SaveToCloud. Cleared later,
    // that answer would be lost and the wait would run to its deadline.
    _syncAnswered = false;
    const bool requested = GameSave::SaveToCloud(_store);
    // The answer gets its own full allowance, so a slow initialisation does not shorten it.
    const double syncDeadline = Engine::Time::time + AnswerTimeoutSeconds;
    if (requested) co_await Engine::Until([&] { return _syncAnswered || Engine::Time::time >= syncDeadline; });
    co_await Engine::NextFrame();
    HideSelf();
    // _syncSucceeded may still hold an earlier answer; it counts only together with _syncAnswered,
    // which was reset for this request.
    if (requested && _syncAnswered && _syncSucceeded) {
        Log::Info("클라우드 저장 완료");
        _popups.ShowOk(Keys::CloudSaveDone);
    } else {
        Log::Error("the cloud store did not confirm the save");
        _popups.ShowOk(Keys::CloudSaveFail);
    }
}

Engine::Routine Option_Cloud::LoadRoutine() {
    if (!SignedIn("GameService에 로그인 안되어 있어서 클라우드 로드 못함.")) co_return;
    Log::Info("클라우드 로드 시작");
    _storeDeadline = Engine::Time::time + AnswerTimeoutSeconds;
    co_await Engine::Until([this] { return StoreReady() || Engine::Time::time >= _storeDeadline; });
    if (!StoreUsable()) co_return;
    // The outcome is the call's return value, so unlike the save there is no wait for
    // onSynchronized.
    switch (GameSave::LoadFromCloud(_store)) {
    case Save::CloudLoadResult::Merged:
        Log::Info("클라우드 로드 머지 됨");
        _popups.ShowOk(Keys::CloudLoadMerged);
        break;
    case Save::CloudLoadResult::Overwritten:
        Log::Info("클라우드 로드 덮어쓰기 됨");
        _popups.ShowOk(Keys::CloudLoadDone);
        break;
    case Save::CloudLoadResult::NothingLoaded:
        // Not a failure: the cloud copy is empty, and the player is told so.
        Log::Warning("the cloud holds no profile to load");
        _popups.ShowOk(Keys::CloudLoadNothing);
        break;
    case Save::CloudLoadResult::Failed:
        Log::Error("the cloud load failed; nothing on this device was changed");
        _popups.ShowOk(Keys::CloudLoadFail);
        break;
    }
    co_await Engine::NextFrame();
    HideSelf();
    Log::Info("클라우드 로드 완료");
}

void Option_Cloud::Subscribe() {
    // One id stands for all three, as they are taken and released together; 0 means not
    // subscribed. A second OnShown therefore adds no duplicate callbacks.
    if (_initSub) return;
    _initSub = _store.onInitialized.Subscribe([this](bool ok, const std::string& error) { OnInitialized(ok, error); });
    _syncSub = _store.onSynchronized.Subscribe([this](bool ok) { OnSynchronized(ok); });
    _changeSub = _store.onChangedExternally.Subscribe(
        [this](const std::string& reason, const std::vector<std::string>& keys) { OnChangedExternally(reason, keys); });
}

void Option_Cloud::Unsubscribe() {
    if (!_initSub) return;
    _store.onInitialized.Unsubscribe(_initSub);
    _store.onSynchronized.Unsubscribe(_syncSub);
    _store.onChangedExternally.Unsubscribe(_changeSub);
    _initSub = _syncSub = _changeSub = 0;
}

void Option_Cloud::OnInitialized(bool success, const std::string& error) {
    if (success) {
        Log::Info("클라우드 초기화 완료");
        return;
    }
    // Ends the wait in StoreReady and tells StoreUsable that the popup was already shown.
    _initFailed = true;
    _popups.ShowOk(Keys::CloudInitFail);
    // In the development environment a cloud that cannot start is expected; the popup says enough.
    if (!developmentEnvironment) Log::Error("클라우드 초기화 실패" + (error.empty() ? std::string() : ": " + error));
}

void Option_Cloud::OnSynchronized(bool success) {
    // Only records the answer; SaveRoutine polls these flags and shows the popup.
    _syncAnswered = true;
    _syncSucceeded = success;
    if (success) Log::Info("클라우드 값 변경 성공");
    else Log::Error("클라우드 값 변경 실패");
}

void Option_Cloud::OnChangedExternally(const std::string& reason, const std::vector<std::string>& keys) {
    // An outside change is only logged; the profile is not loaded until CloudLoad is called.
    Log::Info("클라우드 외부 변경 이유 : " + reason);
    for (const std::string& key : keys) Log::Info("바뀐 키 : " + key);
}

} // namespace Korvane
