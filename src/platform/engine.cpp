/*
 * Runs the game frame by frame and owns the objects it works on. Engine::step moves the clock,
 * passes queued input to the components under the pointer, starts and updates components, runs
 * tweens and routines, then lets World carry out the destructions and scene loads requested
 * meanwhile, before it draws. World holds two scenes, one replaced by each load and one that
 * outlives loads, and puts off destruction and loading so that pointers stay good during a frame.
 * Components reach the services through a global pointer that the constructor sets and the
 * destructor clears at its end.
 */
#include "platform/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace eng {

namespace {
// The engine constructed last; it is a plain pointer and owns nothing.
Engine* gEngine = nullptr;
}

// ---------------------------------------------------------------- Scene

Scene::~Scene() { roots_.clear(); }

// The returned reference stays good when roots_ grows, because the vector moves only the owning
// pointers and not the objects.
GameObject& Scene::createRoot(std::string objName) {
    auto obj = std::make_unique<GameObject>(std::move(objName));
    GameObject& ref = *obj;
    obj->scene_ = this;
    // A root has no parent to take its state from, so it starts out active.
    obj->activeInHierarchy_ = true;
    roots_.push_back(std::move(obj));
    return ref;
}

GameObject* Scene::find(std::string_view rootName) const {
    for (auto& r : roots_)
        if (r->name == rootName && !r->isDestroyed()) return r.get();
    return nullptr;
}

// The first segment picks a root and the rest is resolved below it: "A/B/C" finds root "A", then
// asks it for "B/C". Without a slash, substr takes the whole path and the root itself is the
// answer.
GameObject* Scene::findPath(std::string_view path) const {
    auto slash = path.find('/');
    GameObject* root = find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->findPath(path.substr(slash + 1));
}

// Depth first: a root and everything below it are searched before the next root, so the first
// match in that order wins when names repeat.
GameObject* Scene::findDeep(std::string_view objName) const {
    for (auto& r : roots_) {
        if (r->name == objName && !r->isDestroyed()) return r.get();
        if (auto* f = r->findDeep(objName)) return f;
    }
    return nullptr;
}

// ---------------------------------------------------------------- World

World::World()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

World::~World() {
    // Free objects while the engine still exists so component destructors can reach it.
    active_.reset();
    persistent_.reset();
}

void World::registerScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool World::hasScene(const std::string& name) const { return builders_.count(name) != 0; }

// During a frame only the name is kept, and a later call in the same frame replaces it; step loads
// it once the updates are over. Outside a frame the load happens before this returns.
void World::loadScene(const std::string& name) {
    if (inFrame_)
        pendingLoad_ = name;
    else
        loadSceneNow(name);
}

// The caller and the queue share the operation: the caller can watch progress and hold the load
// back through allowActivation.
std::shared_ptr<AsyncLoad> World::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->sceneName = name;
    asyncLoads_.push_back(op);
    return op;
}

void World::pumpAsyncLoads() {
    for (auto& op : asyncLoads_) {
        if (op->isDone) continue;
        // Building is synchronous; the progress only paces the loading screen.
        op->progress = std::min(0.9f, op->progress + 0.3f);
        // A load that is already pending keeps its place; this operation stays queued and tries
        // again next frame. From a progress of 0 the steps are 0.3, 0.6 and 0.9, so the third pump
        // is the first that can activate.
        if (op->progress >= 0.9f && op->allowActivation && pendingLoad_.empty()) pendingLoad_ = op->sceneName;
    }
}

// Gives a whole subtree its last calls without freeing anything. Children go before their parent,
// so a parent's onDestroy runs after those of its children; routines are stopped last, which also
// catches one started in onDestroy.
static void runDestroyLifecycle(GameObject& obj) {
    for (auto& ch : obj.children()) runDestroyLifecycle(*ch);
    for (auto& c : obj.components()) {
        if (c->isActiveAndEnabled()) c->onDisable();
        c->onDestroy();
        if (Engine::exists()) Engine::get().routines.stopAll(*c);
    }
}

void World::loadSceneNow(const std::string& name) {
    // The name is checked before anything is torn down, so an unknown one leaves the current scene
    // as it was.
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        logError("no scene named \"" + name + "\"");
        return;
    }
    // Tweens are dropped while the objects of the old scene still exist.
    if (Engine::exists()) Engine::get().tweens.clear();
    flushDestroyed();
    // The old scene goes first, so nothing of it sees the new scene's objects.
    for (auto& r : active_->roots_) runDestroyLifecycle(*r);
    active_.reset();
    active_ = std::make_unique<Scene>(name);
    // step compares this counter to notice that a load took place.
    ++loads_;
    // Awake calls are held back while the builder runs, so the first awake already finds the whole
    // scene in place.
    beginBatch();
    it->second(*active_);
    endBatch();
    // Every operation waiting for this scene at 0.9 is completed, also when a plain loadScene
    // brought the scene in.
    for (auto& op : asyncLoads_)
        if (op->sceneName == name && !op->isDone && op->progress >= 0.9f) {
            op->progress = 1;
            op->isDone = true;
        }
    asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](auto& op) { return op->isDone; }),
                      asyncLoads_.end());
}

void World::destroyAll() {
    for (Scene* s : {active_.get(), persistent_.get()})
        if (s)
            for (auto& r : s->roots_)
                if (!r->destroyRequested_) {
                    // Marked first, so a component that asks to destroy this root from its own
                    // onDestroy does not queue it again.
                    r->destroyRequested_ = true;
                    runDestroyLifecycle(*r);
                }
    // Whatever those destroy steps asked to destroy has had its step already.
    destroyRefs_.clear();
    destroyComponentRefs_.clear();
}

void World::applyPendingLoad() {
    if (pendingLoad_.empty()) return;
    // The request is taken out before loading, so that a new one made meanwhile is not wiped out;
    // clear() is needed because a moved-from string may still hold text.
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    bool was = inFrame_;
    inFrame_ = false;
    loadSceneNow(name);
    inFrame_ = was;
}

// Only marks and queues the object; flushDestroyed frees it later. The mark makes a second request
// a no-op, so the object is queued once.
void World::requestDestroy(GameObject* obj) {
    if (!obj || obj->destroyRequested_) return;
    obj->destroyRequested_ = true;
    destroyRefs_.push_back(Ref<GameObject>(obj));
}

void World::requestDestroy(Component* comp) {
    if (!comp || comp->destroyed_) return;
    comp->destroyed_ = true;
    // Queued as a Ref rather than a pointer, since the owner may be freed before the flush gets
    // here.
    destroyComponentRefs_.push_back(Ref<Component>(comp));
}

void World::flushDestroyed() {
    // Destruction can queue more (onDestroy destroying others): loop until quiet.
    while (!destroyRefs_.empty() || !destroyComponentRefs_.empty()) {
        // The queue is moved out because the callbacks below may add to it; what they add is
        // handled in the next round of the outer loop.
        auto comps = std::move(destroyComponentRefs_);
        destroyComponentRefs_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            // onDisable is paired with an earlier onEnable: a component that was never enabled, or
            // was already disabled, gets only onDestroy.
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
            c->onDestroy();
            GameObject* o = c->owner_;
            auto& list = o->components_;
            // Looked up only after the callbacks, since those may have changed the list. Erasing
            // the entry frees the component, so c must not be used afterwards.
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto objs = std::move(destroyRefs_);
        destroyRefs_.clear();
        for (auto& ref : objs) {
            GameObject* o = ref.get();
            if (!o) continue;  // went with a destroyed parent
            runDestroyLifecycle(*o);
            // The owner is the parent for a child and the scene for a root; the object is removed
            // from whichever list holds it.
            std::vector<std::unique_ptr<GameObject>>* list = nullptr;
            if (o->parent_)
                list = &o->parent_->children_;
            else if (o->scene_)
                list = &o->scene_->roots_;
            if (!list) continue;
            auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == o; });
            if (it != list->end()) {
                // Taken out of the list before it is freed, so destructors that look at the
                // siblings find a list without a half-destroyed entry.
                auto owned = std::move(*it);
                list->erase(it);
                owned.reset();
            }
        }
    }
}

void World::moveToPersistent(GameObject& obj) {
    // Only a root can move, as a child belongs to its parent's list. An object that is already
    // persistent is left alone.
    if (obj.parent_ || obj.scene_ == persistent_.get()) return;
    Scene* from = obj.scene_;
    if (!from) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == &obj; });
    if (it == from->roots_.end()) return;
    auto owned = std::move(*it);
    from->roots_.erase(it);
    // The whole subtree must name the new scene, because destruction and later moves find a root's
    // list through scene_.
    owned->setSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(owned));
}

// Takes ownership of a cloned object and hangs it under parent, or makes it a root of scene when
// parent is null. Parent and scene are set before the active state is worked out from them.
void World::placeCloned(std::unique_ptr<GameObject> obj, GameObject* parent, Scene& scene) {
    GameObject* raw = obj.get();
    raw->parent_ = parent;
    raw->setSceneRecursive(&scene);
    if (parent)
        parent->children_.push_back(std::move(obj));
    else
        scene.roots_.push_back(std::move(obj));
    raw->refreshActive(parent ? parent->activeInHierarchy_ : true);
}

void World::endBatch() {
    // Batches may nest; only the end of the outermost one wakes the components.
    if (--batch_ <= 0) {
        batch_ = 0;
        flushAwake();
    }
}

void World::flushAwake() {
    // Walked by index because an awake may create components that append to this list; those are
    // woken in the same pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].get();
        // A component under an inactive object is passed over, and its entry is dropped with the
        // rest when the list is cleared.
        if (!c || c->awoken_ || c->destroyed_ || !c->owner_->activeInHierarchy()) continue;
        c->awoken_ = true;
        c->awake();
        // Checked again because awake may have disabled or destroyed the component, or switched
        // its object off.
        if (c->enabled_ && !c->enabledCalled_ && c->owner_->activeInHierarchy() && !c->destroyed_) {
            c->enabledCalled_ = true;
            c->onEnable();
        }
    }
    pendingAwake_.clear();
}

// The active scene is asked first, so its object hides a persistent one with the same path.
GameObject* World::find(std::string_view path) const {
    if (auto* g = active_->findPath(path)) return g;
    return persistent_->findPath(path);
}

// Destruction and scene loads wait for the end of the frame, so plain pointers gathered at the
// start of the update step stay valid through it.
static void collect(GameObject& obj, std::vector<Component*>& out) {
    if (!obj.activeInHierarchy()) return;
    for (auto& c : obj.components())
        if (c->enabled() && (!c->started() || c->wantsUpdate())) out.push_back(c.get());
    // Parents are listed before their children, which makes this the order of start and update
    // too.
    for (size_t i = 0; i < obj.childCount(); ++i) collect(*obj.child(i), out);
}

void World::startAndUpdate() {
    // Components still waiting are woken first, since start below is given only to those that have
    // had awake.
    flushAwake();
    updateList_.clear();
    for (size_t i = 0; i < active_->roots_.size(); ++i) collect(*active_->roots_[i], updateList_);
    for (size_t i = 0; i < persistent_->roots_.size(); ++i) collect(*persistent_->roots_[i], updateList_);
    // Components added while this runs wait for the next frame.
    const size_t n = updateList_.size();
    // Starts form a pass of their own, so every start due this frame has run before the first
    // update. The conditions are tested again on each turn because an earlier component may have
    // disabled or destroyed this one.
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (!c->started_ && c->awoken_ && !c->destroyed_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (c->started_ && !c->destroyed_ && c->wantsUpdate() && c->isActiveAndEnabled()) c->update();
    }
}

// Draws an object's own graphics and then its children, so children appear on top and later
// siblings cover earlier ones.
static void drawObject(GameObject& obj, Renderer& r) {
    if (!obj.activeInHierarchy()) return;
    bool clip = obj.getComponent<RectMask>() != nullptr;
    for (auto& c : obj.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            if (g->enabled()) g->draw(r);
    // The clip begins after the object's own graphics, so a mask cuts only what lies below it in
    // the tree.
    if (clip) r.pushClip(obj.worldRect());
    for (size_t i = 0; i < obj.childCount(); ++i) drawObject(*obj.child(i), r);
    if (clip) r.popClip();
}

void World::draw(Renderer& r) {
    for (size_t i = 0; i < active_->roots_.size(); ++i) drawObject(*active_->roots_[i], r);
    for (size_t i = 0; i < persistent_->roots_.size(); ++i) drawObject(*persistent_->roots_[i], r);
}

// Visits objects in the order drawObject paints them and lets each hit replace the one before, so
// best ends as the topmost. With a button inside a panel, a point on the button sets the panel
// first and then the button.
static void hitWalk(GameObject& obj, Vec2 p, GameObject*& best) {
    if (!obj.activeInHierarchy() || obj.isDestroyed()) return;
    Rect rect = obj.worldRect();
    for (auto& c : obj.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            if (g->enabled() && g->raycastTarget && rect.contains(p)) best = &obj;
    // Outside a mask the children are clipped from view, so they must not take hits there either.
    if (obj.getComponent<RectMask>() && !rect.contains(p)) return;
    for (size_t i = 0; i < obj.childCount(); ++i) hitWalk(*obj.child(i), p, best);
}

GameObject* World::hitTest(Vec2 p) const {
    GameObject* best = nullptr;
    for (size_t i = 0; i < active_->roots_.size(); ++i) hitWalk(*active_->roots_[i], p, best);
    // Persistent objects are drawn last and therefore walked last: they win over the active scene.
    for (size_t i = 0; i < persistent_->roots_.size(); ++i) hitWalk(*persistent_->roots_[i], p, best);
    return best;
}

// ---------------------------------------------------------------- Engine

Engine::Engine(const EngineOptions& options) : options_(options) {
    if (gEngine) logWarning("a second engine replaces the first");
    // Set before the services are created, so code they run can already reach the engine.
    gEngine = this;
    std::string dataDir = options.dataDir;
    // The environment variable counts only when the options name no folder.
    if (dataDir.empty())
        if (const char* env = std::getenv("SIXKITCHENS_DATA_DIR")) dataDir = env;
    if (!dataDir.empty()) files::setDataDir(dataDir);
    if (!options.assetsDir.empty()) files::setAssetsDir(options.assetsDir);
    std::string why;
    bool writable = files::dataDirWritable(&why);
    if (options.memoryPrefs) {
        prefs.open("");
    } else {
        // One program per data folder: a second copy would save over the first one's progress.
        std::string lockWhy;
        if (!files::lockDataDir(&lockWhy)) {
            refuse("Six Kitchens cannot start: " + lockWhy + ". Close the other copy first.");
            return;
        }
        // Runs only once the folder is locked, so the log and the leftover files are not touched
        // while another copy holds it.
        if (writable) {
            setLogFile(files::dataPath("sixkitchens.log"));
            files::removeStaleTemporaries();
        }
        const std::string store = files::dataPath("prefs.sqlite");
        // Saved progress that cannot be read never turns into a new game.
        if (writable ? !prefs.open(store) : !prefs.openReadOnly(store)) {
            refuse("Six Kitchens cannot start: the saved progress in " + store + " cannot be opened (" +
                   prefs.lastError() + ").");
            return;
        }
    }
    uint64_t seed = options.seed;
    // A seed of 0 asks for a different sequence on each run; any other value makes the run
    // repeatable.
    if (seed == 0) seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    random.seed(seed);
    wall_ = std::make_unique<SystemWallClock>();
    visuals.loadFolder(files::assetsDir());
    audio = options.audio ? createSdlAudio() : createSilentAudio();
    // A headless run gets a real renderer only when offscreenDraw is set, and then without a
    // window.
    if (!options.headless || options.offscreenDraw) {
        RendererOptions ro;
        ro.window = !options.headless;
        ro.assetsDir = files::assetsDir();
        ro.catalogue = &visuals;
        renderer = createSdlRenderer(ro);
    }
    // Covers both a run that wants no drawing and a renderer that could not be created, so later
    // code has an object to call.
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    if (!writable) {
        std::string msg = "Progress cannot be saved: the data folder is not writable (" + why + ")";
        logError(msg);
        renderer->setBanner(msg);
    }
}

// Turns a failed start into an engine that can still be held and destroyed: it records the reason
// and fills the services with silent, non-drawing ones. The constructor returns right after it, so
// visuals are not loaded and random is not seeded.
void Engine::refuse(const std::string& message) {
    startupError_ = message;
    logError(message);
    prefs.open("");
    wall_ = std::make_unique<SystemWallClock>();
    audio = createSilentAudio();
    renderer = std::make_unique<NullRenderer>();
    if (!options_.headless) showStartupMessage(message);
}

Engine::~Engine() {
    // Quitting by any path is a normal end: every component gets its destroy call (and saves
    // what it saves then) while the services are still here.
    world.flushDestroyed();
    world.destroyAll();
    tweens.clear();
    // The scenes are freed by hand here, because component destructors may still use the routines,
    // renderer and audio released below.
    world.active_.reset();
    world.persistent_.reset();
    routines.clear();
    renderer.reset();
    audio.reset();
    if (!options_.memoryPrefs) files::unlockDataDir();
    // A second engine may have taken the pointer over; then it is left alone.
    if (gEngine == this) gEngine = nullptr;
}

// Requires a living engine; code that may run without one asks exists() first.
Engine& Engine::get() { return *gEngine; }
bool Engine::exists() { return gEngine != nullptr; }

void Engine::step(double dt) {
    const auto began = std::chrono::steady_clock::now();
    // True for the first frame after a load. If a load at the end of one frame raises the count
    // from 1 to 2, the next frame finds 2 against the remembered 1 and is timed as a first frame.
    const bool firstOfScene = world.loads() != measuredLoad_;
    measuredLoad_ = world.loads();
    clock.advance(dt);
    // Routines get this frame's time before input and updates, which may start new ones.
    routines.sync(clock.now(), clock.unscaledNow(), clock.frame());
    world.inFrame_ = true;
    dispatchInput();
    world.startAndUpdate();
    if (onFrame) onFrame();
    tweens.update(clock.deltaTicks(), clock.unscaledDeltaTicks());
    routines.tick(clock.now(), clock.unscaledNow(), clock.frame());
    // Comes after the updates, tweens and routines, so whatever any of them destroyed this frame
    // is gone before drawing.
    world.flushDestroyed();
    // Must precede applyPendingLoad, so an operation that becomes ready now is loaded in this same
    // step.
    world.pumpAsyncLoads();
    const uint64_t loadsBefore = world.loads();
    world.applyPendingLoad();
    world.inFrame_ = false;
    // A scene loaded just now has woken but not started: drawn now it would show its labels
    // before they localize and its screens before they hide. The last frame stays up instead.
    const bool justLoaded = world.loads() != loadsBefore;
    bool draw = !justLoaded && (options_.drawEveryFrame || drawRequested_);
    // A request to draw survives a skipped frame and is met by the next one.
    if (!justLoaded) drawRequested_ = false;
    if (draw && renderer && renderer->drawsAnything()) {
        renderer->beginFrame(clearColor);
        world.draw(*renderer);
        renderer->endFrame();
    }
    ++stats_.frames;
    const auto ended = std::chrono::steady_clock::now();
    auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // A negative value means nothing has been presented yet, so the time is taken only once.
    if (stats_.firstPresentMs < 0 && renderer && renderer->framesPresented() > 0)
        stats_.firstPresentMs = ms(ended - startedAt_);
    if (firstOfScene) stats_.slowestFirstFrameMs = std::max(stats_.slowestFirstFrameMs, ms(ended - began));
}

void Engine::enterBackground() {
    // Minimised and unfocused come together: save once.
    if (inBackground_) return;
    inBackground_ = true;
    // A handler may add or remove handlers: walk a copy.
    auto handlers = backgroundHandlers_;
    // A handler removed by an earlier one is still called this time, since the copy holds it.
    for (auto& [id, fn] : handlers)
        if (fn) fn();
}

void Engine::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    auto handlers = foregroundHandlers_;
    for (auto& [id, fn] : handlers)
        if (fn) fn();
}

int Engine::addForegroundHandler(std::function<void()> handler) {
    // Both kinds of handler draw their ids from one counter, so an id is unique across the two
    // lists and cannot remove a handler of the other kind.
    foregroundHandlers_.emplace_back(nextBackgroundHandler_, std::move(handler));
    return nextBackgroundHandler_++;
}

void Engine::removeForegroundHandler(int id) {
    std::erase_if(foregroundHandlers_, [id](auto& h) { return h.first == id; });
}

int Engine::addBackgroundHandler(std::function<void()> handler) {
    backgroundHandlers_.emplace_back(nextBackgroundHandler_, std::move(handler));
    return nextBackgroundHandler_++;
}

void Engine::removeBackgroundHandler(int id) {
    std::erase_if(backgroundHandlers_, [id](auto& h) { return h.first == id; });
}

// Climbs from the hit object to the nearest one with an active component that accepts taps, and
// gathers all such components there. A tap on a label inside a button thus reaches the button. A
// null start gives an empty list.
static void collectTapReceivers(GameObject* from, std::vector<Ref<Component>>& out) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (auto& c : o->components())
            if (c->acceptsTaps() && c->isActiveAndEnabled()) out.emplace_back(c.get());
        if (!out.empty()) return;
    }
}

static ScrollView* scrollAncestor(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (auto* s = o->getComponent<ScrollView>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

// Taps an object directly, with no pointer position or hit test, so something covering it does not
// matter. Returns false when neither the object nor an ancestor takes taps.
bool Engine::tap(GameObject& obj) {
    if (!obj.activeInHierarchy() || obj.isDestroyed()) return false;
    std::vector<Ref<Component>> receivers;
    collectTapReceivers(&obj, receivers);
    if (receivers.empty()) return false;
    // Each receiver is looked up again before its call, because an earlier callback may have
    // disabled or destroyed it.
    for (auto& r : receivers)
        if (auto* c = r.get(); c && c->isActiveAndEnabled()) c->onPointerDown();
    for (auto& r : receivers)
        if (auto* c = r.get(); c && c->isActiveAndEnabled()) c->onClick();
    return true;
}

void Engine::dispatchInput() {
    // A back press is seen for exactly one frame: the pending flag moves over here and is cleared.
    input.backPressed_ = input.backPressedPending_;
    input.backPressedPending_ = false;
    // Events queued by a callback below wait for the next frame.
    auto events = std::move(input.queue_);
    input.queue_.clear();
    for (auto& ev : events) {
        input.pointer_ = ev.pos;
        switch (ev.type) {
            case Input::EventType::Down: {
                GameObject* hit = world.hitTest(ev.pos);
                std::vector<Ref<Component>> receivers;
                collectTapReceivers(hit, receivers);
                // The receivers share one owner, so the first is enough to tell what was pressed.
                // The Ref reads null if that object is destroyed before the release.
                pressedRef_ = receivers.empty() ? Ref<GameObject>() : Ref<GameObject>(receivers[0]->owner());
                pressPos_ = ev.pos;
                dragging_ = false;
                auto* sv = scrollAncestor(hit);
                dragScroll_ = sv ? Ref<Component>(sv) : Ref<Component>();
                lastDragY_ = ev.pos.y;
                for (auto& r : receivers)
                    if (auto* c = r.get(); c && c->isActiveAndEnabled()) c->onPointerDown();
                break;
            }
            case Input::EventType::Move: {
                // The cast holds because dragScroll_ is only ever set from scrollAncestor.
                if (auto* sv = static_cast<ScrollView*>(dragScroll_.get())) {
                    // Small movements still count as a tap. After a press at y 200, a move to 208
                    // does nothing; a move to 215 starts the drag and scrolls by 200 - 215 = -15,
                    // catching up the whole distance.
                    if (!dragging_ && std::abs(ev.pos.y - pressPos_.y) > 10) dragging_ = true;
                    if (dragging_) {
                        sv->scrollBy(lastDragY_ - ev.pos.y);
                        lastDragY_ = ev.pos.y;
                    }
                }
                break;
            }
            case Input::EventType::Up: {
                GameObject* pressed = pressedRef_.get();
                // A drag that scrolled must not also click. Without a scroll view under the press
                // dragging_ stays false, so the pointer may wander and still click if it comes
                // back.
                if (pressed && !dragging_) {
                    GameObject* hit = world.hitTest(ev.pos);
                    std::vector<Ref<Component>> receivers;
                    collectTapReceivers(hit, receivers);
                    // The release has to resolve to the object that was pressed; letting go over
                    // another one cancels the click.
                    if (!receivers.empty() && receivers[0]->owner() == pressed)
                        for (auto& r : receivers)
                            if (auto* c = r.get(); c && c->isActiveAndEnabled()) c->onClick();
                }
                pressedRef_.reset();
                dragScroll_.reset();
                dragging_ = false;
                break;
            }
            case Input::EventType::Wheel: {
                // The wheel acts on the scroll view under the pointer, whatever was pressed. A
                // wheel value of 2 with a wheelStep of 30 scrolls by -60.
                if (auto* sv = scrollAncestor(world.hitTest(ev.pos))) sv->scrollBy(-ev.wheel * sv->wheelStep);
                break;
            }
        }
    }
}

}  // namespace eng
