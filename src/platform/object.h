#pragma once
// Scene objects, components and weak handles.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/routine.h"
#include "platform/types.h"

namespace eng {

class GameObject;
class Component;
class Scene;

// Anything a weak handle can point at. Each object owns a token; handles keep a weak
// reference to it, so they read empty as soon as the object is gone.
class Object {
public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    // A copy is a new object with its own identity.
    Object(const Object&) : token_(std::make_shared<Object*>(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { *token_ = nullptr; }
    const std::shared_ptr<Object*>& token() const { return token_; }

private:
    std::shared_ptr<Object*> token_;
};

namespace detail {
class RefBase;
// While a subtree is being cloned, every handle copied into the clone registers here so
// that handles to objects inside the subtree can be pointed at the copies afterwards.
struct CloneContext {
    std::vector<RefBase*> refs;
    static CloneContext*& active();
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* o) { assign(o); }
    RefBase(const RefBase& o) : weak_(o.weak_), raw_(o.raw_) { track(); }
    // Moves are not tracked: a moved-from handle may die before the clone is remapped.
    RefBase(RefBase&& o) noexcept : weak_(std::move(o.weak_)), raw_(o.raw_) {}
    RefBase& operator=(const RefBase& o) {
        weak_ = o.weak_;
        raw_ = o.raw_;
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        weak_ = std::move(o.weak_);
        raw_ = o.raw_;
        return *this;
    }
    ~RefBase() = default;

    Object* object() const {
        auto s = weak_.lock();
        return s ? *s : nullptr;
    }
    // The object this handle was last pointed at, alive or not; used only for identity.
    const Object* identity() const { return raw_; }
    void assign(Object* o) {
        raw_ = o;
        if (o)
            weak_ = o->token();
        else
            weak_.reset();
    }

private:
    void track() {
        if (auto* ctx = CloneContext::active()) ctx->refs.push_back(this);
    }
    std::weak_ptr<Object*> weak_;
    Object* raw_ = nullptr;
};
}  // namespace detail

// Weak handle: empty once its target is destroyed. "If it still exists" is `if (ref)`.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p) {}
    Ref(T& p) : RefBase(&p) {}
    template <class U>
    Ref(const Ref<U>& o) : RefBase(o.get()) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return object() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { assign(nullptr); }
};

// Base of all behaviour attached to a GameObject.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    GameObject* owner() const { return owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Lifecycle. awake: once, when the object is first active (after a scene build or a clone
    // has set every field). onEnable/onDisable: each time it becomes (in)active. start: once,
    // before its first frame. onDestroy: before it is freed.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Input. A press on the object goes to onPointerDown; a release over the same object
    // without a drag goes to onClick. acceptsTaps tells the dispatcher whether this component
    // wants either; taps bubble up to the nearest object that has such a component.
    virtual bool acceptsTaps() const { return false; }
    virtual void onPointerDown() {}
    virtual void onClick() {}

    virtual std::unique_ptr<Component> cloneComponent() const = 0;

    // Timed routines owned by this component: they end when it is destroyed or its object
    // is deactivated. Starting one on an inactive component does nothing.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();

    // Whether update() is worth calling; components that do nothing per frame say false.
    virtual bool wantsUpdate() const { return true; }

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
};

// Every concrete component says this once in its class body so that clones keep their type.
#define ENG_COMPONENT(Type)                                              \
public:                                                                  \
    std::unique_ptr<::eng::Component> cloneComponent() const override { \
        return std::make_unique<Type>(*this);                            \
    }                                                                    \
                                                                         \
private:

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    // Transform, relative to the parent. Positions are the centre of the object in design units.
    Vec2 localPosition{};
    Vec2 localScale{1, 1};
    float localRotation = 0;  // degrees, clockwise
    Vec2 size{0, 0};          // unscaled size of the object's rectangle (images, hit box, text box)

    Vec2 position() const;  // world position
    void setPosition(Vec2 world);
    Vec2 lossyScale() const;
    float worldRotation() const;
    Rect worldRect() const;  // axis-aligned box of size * scale around the position
    Vec2 worldToLocal(Vec2 world) const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    bool isDestroyed() const { return destroyRequested_; }

    // Hierarchy. Children are owned by their parent; sibling order is draw order.
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    GameObject& addChild(std::string childName);
    // Moves this object under a new parent (nullptr: a root of its scene). keepWorld keeps
    // the world position and scale.
    void setParent(GameObject* newParent, bool keepWorld = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();

    // Finding. find: a direct child by name; findPath: "a/b/c" below this object;
    // findDeep: the first object of that name in the subtree (depth first).
    GameObject* find(std::string_view childName) const;
    GameObject* findPath(std::string_view path) const;
    GameObject* findDeep(std::string_view objName) const;
    std::string path() const;  // "Root/Child/Grandchild"

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Used while cloning: add without any lifecycle call (the clone is woken as a whole).
    void addComponentRaw(std::unique_ptr<Component> c);
    void adoptChildRaw(std::unique_ptr<GameObject> child);

private:
    friend class Scene;
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);
    void setSceneRecursive(Scene* s);

    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once placed under an active root
    bool destroyRequested_ = false;
};

// Queues an object (with its subtree) or a component for destruction at the end of the frame.
void destroy(GameObject* obj);
void destroy(Component* comp);
// Copies a template object, its subtree and every component's fields; handles inside the
// subtree are pointed at the copy's own objects. The copy goes under `parent` (or becomes a
// root of the template's scene) at the same local transform.
GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject& instantiate(const GameObject& original, GameObject* parent, Vec2 worldPosition);
// Keeps a root object (and its subtree) alive across scene loads.
void dontDestroyOnLoad(GameObject& obj);

}  // namespace eng
