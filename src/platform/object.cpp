/*
 * Keeps a tree of owned objects and drives the lifecycle callbacks of the components on them. Each
 * object caches whether it is active from the root down; setActive() and setParent() recompute
 * that through refreshActive(), which calls awake, onEnable and onDisable and then passes the
 * result to the children. While the world is in a batch, first awakes are queued there instead of
 * run. instantiate() builds a copy with cloneTree() without lifecycle calls, repoints the handles
 * recorded in the clone context, then places the copy inside such a batch. World transforms are
 * computed on demand by walking up the parents.
 */
#include "platform/object.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/log.h"

namespace eng {

namespace detail {
// Returned by reference so that instantiate() can swap the pointer and put it back. It is null
// outside a clone, and handle copies then register nowhere.
CloneContext*& CloneContext::active() {
    static CloneContext* ctx = nullptr;
    return ctx;
}
}  // namespace detail

// ---------------------------------------------------------------- Component

Component::~Component() {
    if (Engine::exists()) Engine::get().routines.stopAll(*this);
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before awake, or while the object is inactive, just the flag changes; refreshActive() reads
    // it when the object becomes active.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (on) {
        // Set before the callback: if onEnable() disables the component again, the nested call
        // sees the flag and still runs the matching onDisable().
        enabledCalled_ = true;
        onEnable();
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    // The object's activity decides here: a component that is merely disabled can still start a
    // routine.
    if (!isActiveAndEnabled() && !(owner_ && owner_->activeInHierarchy())) {
        logWarning("a routine cannot start on an inactive object: " + (owner_ ? owner_->path() : std::string("?")));
        return {};
    }
    return Engine::get().routines.start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle& handle) {
    if (handle && Engine::exists()) Engine::get().routines.stop(handle);
    handle = {};
}

void Component::stopAllRoutines() {
    if (Engine::exists()) Engine::get().routines.stopAll(*this);
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Children first, then own components, so handles into the subtree are already empty
    // when a component's destructor runs.
    children_.clear();
    components_.clear();
}

Vec2 GameObject::lossyScale() const {
    Vec2 s = localScale;
    for (auto* p = parent_; p; p = p->parent_) s = s * p->localScale;
    return s;
}

// Degrees add up along the parents and are not wrapped, so 270 under 180 gives 450.
float GameObject::worldRotation() const {
    float r = localRotation;
    for (auto* p = parent_; p; p = p->parent_) r += p->localRotation;
    return r;
}

static Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float rad = degrees * 3.14159265358979f / 180.f;
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The parent's scale and rotation act on the offset; this object's own do not. With a parent at
// (100, 50), scale 2, rotated 90 degrees, a local (10, 0) scales to (20, 0), turns to (0, 20) and
// lands at (100, 70).
Vec2 GameObject::position() const {
    if (!parent_) return localPosition;
    Vec2 p = parent_->position();
    Vec2 off = rotate(localPosition * parent_->lossyScale(), parent_->worldRotation());
    return p + off;
}

Vec2 GameObject::worldToLocal(Vec2 world) const {
    // A world point in this object's own local space (undoing its position, rotation and scale).
    Vec2 d = rotate(world - position(), -worldRotation());
    Vec2 s = lossyScale();
    // A zero scale has no inverse, so that axis yields 0 instead of a division by zero.
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

void GameObject::setPosition(Vec2 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    localPosition = parent_->worldToLocal(world);
}

Rect GameObject::worldRect() const {
    Vec2 p = position();
    Vec2 s = lossyScale();
    // A mirrored object has a negative scale, and abs keeps the box's sides positive. Size 40x20
    // at scale (-2, 1) around (100, 100) gives x 60, y 90, width 80, height 20. Rotation is not
    // considered.
    float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // A root counts as having an active parent as soon as it belongs to a scene.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    refreshActive(parentActive);
}

void GameObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyRequested_;
    // Children depend on this object's cached state alone, so when it does not change the whole
    // subtree can be skipped. Switching activeSelf_ under an inactive parent ends here without
    // callbacks.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    World* w = Engine::exists() ? &Engine::get().world : nullptr;
    if (now) {
        // Indexed rather than iterated, because a callback may add components and reallocate the
        // vector.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_) continue;
            if (!c->awoken_) {
                if (w && w->inBatch()) {
                    w->queueAwake(c);
                    continue;
                }
                c->awoken_ = true;
                c->awake();
                // The nested call has already disabled this object and its children; going on
                // would enable components of an inactive object.
                if (!activeInHierarchy_) return;  // awake deactivated us
            }
            if (c->enabled_ && !c->enabledCalled_) {
                c->enabledCalled_ = true;
                c->onEnable();
                if (!activeInHierarchy_) return;
            }
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // Only components that got onEnable() get onDisable(), which keeps the two paired.
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
            // Deactivation ends an object's routines.
            if (Engine::exists()) Engine::get().routines.stopAll(*c);
        }
    }
    // Passes the member, not the local result, since a callback above may have changed the state
    // again.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // On an inactive object the component waits for refreshActive() to wake it.
    if (!activeInHierarchy_) return;
    World* w = Engine::exists() ? &Engine::get().world : nullptr;
    if (w && w->inBatch()) {
        w->queueAwake(raw);
        return;
    }
    raw->awoken_ = true;
    raw->awake();
    // Checked again because awake() may have disabled or destroyed the component or deactivated
    // the object.
    if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_) {
        raw->enabledCalled_ = true;
        raw->onEnable();
    }
}

void GameObject::addComponentRaw(std::unique_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
}

void GameObject::adoptChildRaw(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void GameObject::setSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->setSceneRecursive(s);
}

GameObject& GameObject::addChild(std::string childName) {
    auto obj = std::make_unique<GameObject>(std::move(childName));
    GameObject& ref = *obj;
    obj->parent_ = this;
    obj->scene_ = scene_;
    // The new child has no components yet, so taking over the parent's state needs no callbacks.
    obj->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(obj));
    return ref;
}

// Takes the object out of its owner's list and hands ownership to the caller, keeping the order of
// the rest. Null means it was not in the list.
static std::unique_ptr<GameObject> detachFrom(std::vector<std::unique_ptr<GameObject>>& list, GameObject* obj) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == obj; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (auto* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values must be read before the move, while the old parents still apply.
    Vec2 worldPos = position();
    Vec2 worldScale = lossyScale();
    std::unique_ptr<GameObject> owned;
    if (parent_)
        owned = detachFrom(parent_->children_, this);
    else if (scene_)
        owned = detachFrom(scene_->roots_, this);
    if (!owned) return;
    if (newParent) {
        parent_ = newParent;
        setSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        scene_->roots_.push_back(std::move(owned));
    }
    if (keepWorld) {
        setPosition(worldPos);
        Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // Divides out the new parent's scale: world scale 2 under a parent of scale 4 becomes
        // local 0.5. A parent scale of zero falls back to 1. localRotation stays as it was.
        localScale = {ps.x != 0 ? worldScale.x / ps.x : 1, ps.y != 0 ? worldScale.y / ps.y : 1};
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

int GameObject::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = siblingIndex();
    if (cur < 0) return;
    // The index is the final position, counted after removal. Moving A to 2 in [A, B, C] leaves
    // [B, C], and inserting at 2 gives [B, C, A]. Clamping is also what lets setAsLastSibling()
    // pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(owned));
}

void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }
void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

GameObject* GameObject::find(std::string_view childName) const {
    for (auto& ch : children_)
        if (ch->name == childName && !ch->destroyRequested_) return ch.get();
    return nullptr;
}

// Resolves one name per round: "a/b" looks up "a", then "b" below it. A missing step ends the loop
// with null, and an empty path returns this object.
GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        cur = cur->find(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// A child is tested before its descendants, and its whole subtree before the next sibling.
GameObject* GameObject::findDeep(std::string_view objName) const {
    for (auto& ch : children_) {
        if (ch->name == objName && !ch->destroyRequested_) return ch.get();
        if (auto* f = ch->findDeep(objName)) return f;
    }
    return nullptr;
}

std::string GameObject::path() const {
    std::string p = name;
    for (auto* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

// ---------------------------------------------------------------- free functions

void destroy(GameObject* obj) {
    // An object already marked for destruction is not queued twice.
    if (!obj || obj->isDestroyed()) return;
    Engine::get().world.requestDestroy(obj);
}

void destroy(Component* comp) {
    if (!comp) return;
    Engine::get().world.requestDestroy(comp);
}

namespace {
// Copies one object and recurses into its children, recording each original and its copy in the
// map so that instantiate() can translate handles.
std::unique_ptr<GameObject> cloneTree(const GameObject& src, std::unordered_map<const Object*, Object*>& map) {
    auto dst = std::make_unique<GameObject>(src.name);
    map[&src] = dst.get();
    dst->tag = src.tag;
    dst->localPosition = src.localPosition;
    dst->localScale = src.localScale;
    dst->localRotation = src.localRotation;
    dst->size = src.size;
    if (!src.activeSelf()) dst->setActive(false);  // not placed yet: only records the flag
    for (auto& c : src.components()) {
        auto copy = c->cloneComponent();
        // A subclass without its own cloneComponent() inherits its base's, which would copy just
        // the base part.
        if (typeid(*copy) != typeid(*c))
            logError(std::string("component clone lost its type (missing ENG_COMPONENT?): ") + typeid(*c).name());
        map[c.get()] = copy.get();
        // attach without lifecycle: the whole tree is woken after handles are remapped
        dst->addComponentRaw(std::move(copy));
    }
    for (auto& ch : src.children()) {
        auto childCopy = cloneTree(*ch, map);
        dst->adoptChildRaw(std::move(childCopy));
    }
    return dst;
}
}  // namespace

GameObject& instantiate(const GameObject& original, GameObject* parent) {
    World& w = Engine::get().world;
    std::unordered_map<const Object*, Object*> map;
    detail::CloneContext ctx;
    auto* prevCtx = detail::CloneContext::active();
    // Active just while copying, so that copy-constructed handles in the new components register.
    // The previous context is restored afterwards, before any handle is repointed.
    detail::CloneContext::active() = &ctx;
    auto copy = cloneTree(original, map);
    detail::CloneContext::active() = prevCtx;
    for (auto* ref : ctx.refs) {
        auto it = map.find(ref->identity());
        // Handles to objects outside the copied subtree are not in the map and keep their target.
        if (it != map.end()) ref->assign(it->second);
    }
    GameObject& result = *copy;
    // Inside the batch refreshActive() queues first awakes, so none runs while the copy is half
    // placed.
    w.beginBatch();
    Scene* scene = parent ? parent->scene() : original.scene();
    if (!scene) scene = &w.activeScene();
    w.placeCloned(std::move(copy), parent ? parent : nullptr, *scene);
    w.endBatch();
    return result;
}

GameObject& instantiate(const GameObject& original, GameObject* parent, Vec2 worldPosition) {
    // Place inactive-first would change lifecycle order; set the position right after instead.
    GameObject& g = instantiate(original, parent);
    g.setPosition(worldPosition);
    return g;
}

void dontDestroyOnLoad(GameObject& obj) {
    // Persistence applies to whole trees, so passing a child moves everything under its root.
    GameObject* root = &obj;
    while (root->parent()) root = root->parent();
    Engine::get().world.moveToPersistent(*root);
}

}  // namespace eng
