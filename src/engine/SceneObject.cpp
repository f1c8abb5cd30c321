#include "engine/SceneObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/World.h"

namespace Engine {
namespace {

int& NextInstanceId() {
    static int next = 0;
    return next;
}

std::unordered_map<int, SceneObject*>& LiveObjects() {
    static std::unordered_map<int, SceneObject*> live;
    return live;
}

} // namespace

SceneObject* FindLiveObject(int instanceId) {
    auto it = LiveObjects().find(instanceId);
    return it == LiveObjects().end() ? nullptr : it->second;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _instanceId(++NextInstanceId()) {
    LiveObjects()[_instanceId] = this;
}

SceneObject::SceneObject(const SceneObject& other)
    : RoutineOwner(),
      localPosition(other.localPosition),
      localScale(other.localScale),
      localRotation(other.localRotation),
      renderLayer(other.renderLayer),
      sortingOrder(other.sortingOrder),
      _name(other._name),
      _instanceId(++NextInstanceId()),
      _activeSelf(other._activeSelf) {
    LiveObjects()[_instanceId] = this;
}

SceneObject::~SceneObject() {
    StopAllRoutines();
    _activeChildren.clear();
    _children.clear();
    LiveObjects().erase(_instanceId);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    if (_parent) _parent->Relist(this);
    PropagateActive(was);
}

void SceneObject::SetHolder(bool holder) {
    if (_holder == holder) return;
    _holder = holder;
    if (_parent) _parent->Relist(this);
}

void SceneObject::Relist(SceneObject* child) {
    const bool walked = child->Walked();
    if (walked == child->_listed) return;
    const bool wasEmpty = _activeChildren.empty();
    if (walked) ActiveChildAdded(child);
    else ActiveChildRemoved(child);
    ListChanged(wasEmpty);
}

void SceneObject::ListChanged(bool wasEmpty) {
    if (Passive() && _parent && wasEmpty != _activeChildren.empty()) _parent->Relist(this);
}

void SceneObject::ActiveChildAdded(SceneObject* child) {
    // Its place: after every listed child that comes before it among the siblings. The usual
    // cases need no scan: nothing listed yet (a pool's first copy out) or the last sibling.
    size_t position = 0;
    if (!_activeChildren.empty() && _children.back().get() == child) {
        position = _activeChildren.size();
    } else if (!_activeChildren.empty()) {
        for (const auto& sibling : _children) {
            if (sibling.get() == child) break;
            if (sibling->_listed) ++position;
        }
    }
    _activeChildren.insert(_activeChildren.begin() + static_cast<std::ptrdiff_t>(position), child);
    child->_listed = true;
    if (_walking && position <= _walkIndex) ++_walkIndex; // the one updating now moved up
}

void SceneObject::ActiveChildRemoved(SceneObject* child) {
    auto it = std::find(_activeChildren.begin(), _activeChildren.end(), child);
    if (it == _activeChildren.end()) return;
    const size_t position = static_cast<size_t>(it - _activeChildren.begin());
    _activeChildren.erase(it);
    child->_listed = false;
    // Wraps below zero when the first one goes; the walk's ++ brings it back to 0.
    if (_walking && position <= _walkIndex) --_walkIndex;
}

void SceneObject::PropagateActive(bool wasActive) {
    const bool now = ActiveInHierarchy();
    if (now == wasActive) return;
    // A deactivated object stops its routines, as its owner would.
    if (now) OnEnable();
    else {
        StopAllRoutines();
        OnDisable();
    }
    for (auto& child : _children)
        if (child->_activeSelf) child->PropagateActive(wasActive);
}

SceneObject* SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    const bool was = raw->ActiveInHierarchy();
    raw->_parent = this;
    _children.push_back(std::move(child));
    Relist(raw);
    raw->PropagateActive(was);
    return raw;
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == child; });
    if (it == _children.end()) return nullptr;
    if (child->_listed) {
        const bool wasEmpty = _activeChildren.empty();
        ActiveChildRemoved(child);
        ListChanged(wasEmpty);
    }
    std::unique_ptr<SceneObject> owned = std::move(*it);
    _children.erase(it);
    const bool was = owned->ActiveInHierarchy();
    owned->_parent = nullptr;
    owned->PropagateActive(was);
    return owned;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent || parent == this) return;
    std::unique_ptr<SceneObject> self =
        _parent ? _parent->DetachChild(this) : World::Instance().TakeRoot(this);
    if (!self) return;
    if (parent) parent->AdoptChild(std::move(self));
    else World::Instance().AddRoot(std::move(self));
}

SceneObject* SceneObject::FindChild(std::string_view name, bool recursive) const {
    for (auto& child : _children)
        if (child->_name == name) return child.get();
    if (recursive)
        for (auto& child : _children)
            if (SceneObject* found = child->FindChild(name, true)) return found;
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    for (size_t i = 0; i < _parent->_children.size(); ++i)
        if (_parent->_children[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetAsLastSibling() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    const bool listed = _listed;
    if (listed) _parent->ActiveChildRemoved(this);
    std::rotate(it, it + 1, siblings.end());
    if (listed) _parent->ActiveChildAdded(this);
}

Vector2 SceneObject::WorldScale() const {
    Vector2 s = localScale;
    for (const SceneObject* p = _parent; p; p = p->_parent) s = {s.x * p->localScale.x, s.y * p->localScale.y};
    return s;
}

Vector2 SceneObject::WorldPosition() const {
    Vector2 pos = localPosition;
    for (const SceneObject* p = _parent; p; p = p->_parent) {
        pos = {pos.x * p->localScale.x, pos.y * p->localScale.y};
        if (p->localRotation != 0.0f) {
            const float r = p->localRotation * 3.14159265358979f / 180.0f;
            const float c = std::cos(r), s = std::sin(r);
            pos = {pos.x * c - pos.y * s, pos.x * s + pos.y * c};
        }
        pos += p->localPosition;
    }
    return pos;
}

void SceneObject::ResetLocalTransform() {
    localPosition = {};
    localScale = {1.0f, 1.0f};
    localRotation = 0.0f;
}

void SceneObject::Destroy() {
    if (_destroyPending) return;
    _destroyPending = true;
    World::Instance().QueueDestroy(this);
}

namespace {
void NotifyDestroyTree(SceneObject* object, void (*notify)(SceneObject*)) {
    for (size_t i = 0; i < object->ChildCount(); ++i) NotifyDestroyTree(object->Child(i), notify);
    notify(object);
}
} // namespace

void SceneObject::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    object->StopAllRoutines();
    NotifyDestroyTree(object, [](SceneObject* o) {
        o->StopAllRoutines();
        o->OnDestroy();
    });
    std::unique_ptr<SceneObject> owned =
        object->_parent ? object->_parent->DetachChild(object) : World::Instance().TakeRoot(object);
    owned.reset();
}

namespace {
// One pass per walk from the top: an object moved behind the walk's place (SetAsLastSibling) is
// met again, and must not update twice in the same pass.
std::uint64_t g_updatePass = 0;
} // namespace

void SceneObject::Update() {
    // Only an object whose class does no frame work gets here (no override can call this body).
    // The walk visits it once to learn that, then passes it by while nothing under it is live.
    if (_idleUpdate) return;
    _idleUpdate = true;
    if (_parent) _parent->Relist(this);
}

void SceneObject::UpdateTree() {
    if (!_activeSelf || _destroyPending) return;
    if (Passive() && _activeChildren.empty()) return; // nothing live in this tree
    ++g_updatePass;
    _updatedPass = g_updatePass;
    if (!_idleUpdate) Update();
    if (!_activeChildren.empty()) WalkChildren();
}

void SceneObject::WalkChildren() {
    // Children may come, go or switch during the walk: the list's changes keep _walkIndex right.
    // Everything in the list has its own flag on; a child asked to update again in this pass (it
    // was moved) or waiting for its removal is passed over.
    _walking = true;
    const std::uint64_t pass = g_updatePass;
    for (_walkIndex = 0; _walkIndex < _activeChildren.size(); ++_walkIndex) {
        SceneObject* child = _activeChildren[_walkIndex];
        if (child->_destroyPending || child->_updatedPass == pass) continue;
        child->_updatedPass = pass;
        if (!child->_idleUpdate) child->Update();
        if (!child->_activeChildren.empty()) child->WalkChildren();
    }
    _walking = false;
}

} // namespace Engine
