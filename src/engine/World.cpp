/*
 * Owns the root objects and runs their updates and destruction. Ownership sits in _roots alone;
 * the persistent list and the destroy queue hold plain pointers into the trees. A queued object
 * stays in place until FlushDestroyed runs.
 */
#include "engine/World.h"

#include <algorithm>

namespace Engine {

World& World::Instance() {
    static World world;
    return world;
}

SceneObject* World::AddRoot(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    _roots.push_back(std::move(object));
    return raw;
}

std::unique_ptr<SceneObject> World::TakeRoot(SceneObject* object) {
    // From the back: the roots taken are mostly copies just spawned at the root on their way
    // under their parents.
    auto rit = std::find_if(_roots.rbegin(), _roots.rend(), [&](auto& r) { return r.get() == object; });
    if (rit == _roots.rend()) return nullptr;
    // base() of a reverse iterator points one element further on, so stepping once first makes
    // `it` name the found root.
    auto it = std::next(rit).base();
    std::unique_ptr<SceneObject> owned = std::move(*it);
    _roots.erase(it);
    _persistent.erase(std::remove(_persistent.begin(), _persistent.end(), object), _persistent.end());
    return owned;
}

void World::MarkPersistent(SceneObject* root) {
    if (root && !IsPersistent(root)) _persistent.push_back(root);
}

bool World::IsPersistent(const SceneObject* root) const {
    return std::find(_persistent.begin(), _persistent.end(), root) != _persistent.end();
}

void World::ClearScene() {
    // Collected first, because destroying a root takes it out of _roots, which would upset a loop
    // over that vector.
    std::vector<SceneObject*> doomed;
    for (auto& root : _roots)
        if (!IsPersistent(root.get())) doomed.push_back(root.get());
    for (SceneObject* object : doomed) SceneObject::DestroyImmediate(object);
}

void World::Clear() {
    _persistent.clear();
    while (!_roots.empty()) SceneObject::DestroyImmediate(_roots.back().get());
    _destroyQueue.clear();
}

void World::UpdateAll() {
    // Indexing and rereading the size lets an update add roots: they are reached in this same
    // pass.
    for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->UpdateTree();
}

void World::QueueDestroy(SceneObject* object) { _destroyQueue.push_back(object); }

void World::FlushDestroyed() {
    if (_destroyQueue.empty()) return;
    std::vector<int> ids;
    ids.reserve(_destroyQueue.size());
    // Ids are read before anything is destroyed, since destroying a parent could leave later
    // pointers dangling.
    for (SceneObject* o : _destroyQueue) ids.push_back(o->InstanceId());
    _destroyQueue.clear();
    // An object may already be gone with its parent: look each one up again.
    for (int id : ids)
        if (SceneObject* o = FindLiveObject(id)) SceneObject::DestroyImmediate(o);
}

} // namespace Engine
