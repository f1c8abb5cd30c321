/*
 * Keeps one shared list of the live objects, which the constructor joins and the destructor
 * leaves, so that a single call can tear them all down.
 */
#include "framework/StaticInstanceBase.h"

#include <algorithm>

namespace Nuvio {

StaticInstanceBase::StaticInstanceBase(std::string name) : Engine::SceneObject(std::move(name)) {
    _staticInstances.push_back(this);
}

StaticInstanceBase::~StaticInstanceBase() {
    _staticInstances.erase(std::remove(_staticInstances.begin(), _staticInstances.end(), this),
                           _staticInstances.end());
}

void StaticInstanceBase::DestroyInstance() { Engine::SceneObject::DestroyImmediate(this); }

void StaticInstanceBase::DestroyAll() {
    // Destroying an object edits the shared list through its destructor, so the loop walks a copy.
    std::vector<StaticInstanceBase*> live;
    for (StaticInstanceBase* s : _staticInstances)
        if (s) live.push_back(s);
    for (StaticInstanceBase* s : live) {
        // An earlier entry's teardown may already have taken this one with it.
        if (std::find(_staticInstances.begin(), _staticInstances.end(), s) != _staticInstances.end())
            s->DestroyInstance();
    }
    _staticInstances.clear();
}

} // namespace Nuvio
