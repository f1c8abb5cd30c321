// The cloud key-value store: string values under string keys, written on Synchronize, with
// its answers (initialised, synchronised, changed from outside) raised on the main loop.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace Engine {

class ICloudStore {
public:
    virtual ~ICloudStore() = default;

    virtual bool IsInitialized() const = 0;
    // Starts initialising; the answer comes as onInitialized in a later Poll.
    virtual void Initialize() = 0;
    // The value as last synchronised, or as set since; none for an unknown key.
    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    // Staged until the next Synchronize.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // Writes the staged values; the answer comes as onSynchronized in a later Poll. False when
    // the request cannot even be made (not initialised).
    virtual bool Synchronize() = 0;
    // Main-loop step: delivers answers and notices changes made by others.
    virtual void Poll() = 0;

    Event<bool, std::string> onInitialized;                          // success, error text
    Event<bool> onSynchronized;                                      // success
    Event<std::string, std::vector<std::string>> onChangedExternally; // reason, changed keys
};

} // namespace Engine
