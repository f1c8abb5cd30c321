// Non-generic singleton base for objects that must all be torn down together.
#pragma once
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace Nuvio {

class StaticInstanceBase : public Engine::SceneObject {
public:
    explicit StaticInstanceBase(std::string name = "StaticInstance");
    ~StaticInstanceBase() override;

    virtual void DestroyInstance();

    // Destroys every registered object in list order, then empties the list.
    static void DestroyAll();
    static const std::vector<StaticInstanceBase*>& StaticInstances() { return _staticInstances; }

private:
    static inline std::vector<StaticInstanceBase*> _staticInstances;
};

} // namespace Nuvio
