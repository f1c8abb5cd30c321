// A node of the scene tree: name, active flag, parent and children, 2D transform, render layer,
// and a per-frame update. Parents own their children; root objects belong to the World.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace Engine {

class SceneObject : public RoutineOwner {
public:
    explicit SceneObject(std::string name = "GameObject");
    SceneObject(const SceneObject& other); // copies own state, not children or routines
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int InstanceId() const { return _instanceId; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    // Moves this object under `parent` (nullptr: to the world's roots). Ownership moves with it.
    void SetParent(SceneObject* parent);
    // Adds a new child and returns it.
    template <typename T, typename... Args>
    T* AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        AdoptChild(std::move(child));
        return raw;
    }
    SceneObject* AdoptChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    SceneObject* FindChild(std::string_view name, bool recursive = true) const;
    int SiblingIndex() const;
    void SetAsLastSibling();

    // Transform, relative to the parent.
    Vector2 localPosition{};
    Vector2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f; // degrees
    Vector2 WorldPosition() const;
    Vector2 WorldScale() const;
    void ResetLocalTransform();

    // Drawing order: layer name, then order within the layer.
    std::string renderLayer = "Default";
    int sortingOrder = 0;

    // Marks for removal at the end of the frame; DestroyImmediate removes it now.
    void Destroy();
    static void DestroyImmediate(SceneObject* object);
    bool IsDestroyPending() const { return _destroyPending; }

    // Runs Update on this object and its active descendants. Inactive children (idle pooled copies,
    // closed windows) are not visited at all, nor are objects whose class has no Update of its own
    // unless something under them has: a frame costs what is live.
    void UpdateTree();
    // Whether the walk has learnt that this object's class keeps the empty Update.
    bool IdleUpdate() const { return _idleUpdate; }

protected:
    // For objects that only hold others and do nothing per frame themselves (pools and their idle
    // copies): the walk passes them by entirely while none of their children is switched on.
    // An object may be a holder only while its Update would do nothing; one whose Update matters
    // now and then (a board block that blinks only as a bomb item) switches with SetHolder.
    void MarkAsHolder() { SetHolder(true); }
    void SetHolder(bool holder);

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    // Called once per frame while active in the hierarchy; classes override it for their frame
    // work. It is private here so that no override can call this empty body: when it runs, the
    // object's class has no Update of its own, and from then on the object is walked only for
    // the sake of its children, like a holder.
    virtual void Update();

    void PropagateActive(bool wasActive);
    // Passed by while nothing under it is walked: a holder, or an object without frame work.
    bool Passive() const { return _holder || _idleUpdate; }
    // Whether the walk must visit this object: it is on and does frame work or has a child to visit.
    bool Walked() const { return _activeSelf && (!Passive() || !_activeChildren.empty()); }
    // Brings the child's place in _activeChildren in line with Walked(), in sibling order.
    void Relist(SceneObject* child);
    void ActiveChildAdded(SceneObject* child);
    void ActiveChildRemoved(SceneObject* child);
    // A holder whose list went empty or stopped being empty tells its parent.
    void ListChanged(bool wasEmpty);
    void WalkChildren();

    std::string _name;
    int _instanceId;
    bool _activeSelf = true;
    bool _destroyPending = false;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    // The children the per-frame walk visits (their own flag on; holders only with something on
    // under them), in sibling order.
    std::vector<SceneObject*> _activeChildren;
    bool _listed = false; // in the parent's _activeChildren
    bool _holder = false;
    bool _idleUpdate = false; // learnt the first time the empty Update runs
    // The walk's place in _activeChildren while this object's children update; changes to the
    // list during the walk move it, so no child is skipped or updated twice.
    size_t _walkIndex = 0;
    bool _walking = false;
    std::uint64_t _updatedPass = 0;
};

// The live object with that instance id, or nullptr once it is gone.
SceneObject* FindLiveObject(int instanceId);

} // namespace Engine
