// One live object of a plain (non-scene) type at a time, owned here: the hooks a program installs
// on its battle and replaces or removes as a whole. `Instance` is the installed one or null.
#pragma once
#include <memory>
#include <utility>

namespace Nuvio {

template <typename T>
class Installed {
public:
    static inline T* Instance = nullptr;

    // Replaces whatever was installed (the old one is destroyed first) by a new T(args...).
    template <typename... Args>
    static T& Install(Args&&... args) {
        Uninstall();
        Owned().reset(new T(std::forward<Args>(args)...));
        Instance = Owned().get();
        return *Instance;
    }

    static void Uninstall() {
        Instance = nullptr;
        Owned().reset();
    }

private:
    static std::unique_ptr<T>& Owned() {
        static std::unique_ptr<T> owned;
        return owned;
    }
};

} // namespace Nuvio
