// The cloud save and load of the option window: sign-in check, waiting for the cloud store,
// copying the profiles, and the popups that report the outcome. The window shows and hides it.
#pragma once
#include <functional>

#include "engine/CloudStore.h"
#include "engine/Routine.h"
#include "save/IGameServiceStatus.h"
#include "save/IPopupPresenter.h"

namespace Korvane {

class Option_Cloud : public Engine::RoutineOwner {
public:
    // Game seconds to wait for an answer of the store before reporting a failure.
    static constexpr float AnswerTimeoutSeconds = 30.0f;

    Option_Cloud(Engine::ICloudStore& store, const Save::IGameServiceStatus& services, Save::IPopupPresenter& popups);
    ~Option_Cloud() override;

    bool reserveSave = false;
    bool reserveLoad = false;
    // The development environment (plain-file saves): a failed cloud start is not logged as an error.
    bool developmentEnvironment = false;
    // Called with true when the component wants to be shown, false when it hides itself.
    std::function<void(bool shown)> onVisibilityRequest;

    // The window calls these when the component becomes visible or hidden.
    void OnShown();
    void OnHidden();
    bool IsShown() const { return _shown; }

    // Ignored while a cloud save or load is running.
    void CloudSave();
    void CloudLoad();

private:
    Engine::Routine SaveRoutine();
    Engine::Routine LoadRoutine();
    bool Busy() const;
    bool SignedIn(const char* refusal);
    bool StoreReady() const;
    // Whether the routine can go on with the store; if not, says so and hides the component.
    bool StoreUsable();
    void Subscribe();
    void Unsubscribe();
    void HideSelf();
    void OnInitialized(bool success, const std::string& error);
    void OnSynchronized(bool success);
    void OnChangedExternally(const std::string& reason, const std::vector<std::string>& keys);

    Engine::ICloudStore& _store;
    const Save::IGameServiceStatus& _services;
    Save::IPopupPresenter& _popups;
    bool _shown = false;
    Engine::RoutineHandle _routine; // the running save or load
    bool _initFailed = false;
    double _storeDeadline = 0.0;  // game time at which a silent store is given up
    bool _syncAnswered = false;
    bool _syncSucceeded = false;
    Engine::SubscriptionId _initSub = 0, _syncSub = 0, _changeSub = 0;
};

} // namespace Korvane
