#pragma once
// The engine: scenes, the frame loop and the process-wide services of the platform layer.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/object.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/visuals.h"

namespace eng {

// A scene: an ordered list of root objects.
class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    ~Scene();
    std::string name;
    GameObject& createRoot(std::string objName);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* find(std::string_view rootName) const;
    // "Root/Child/..." from the scene's roots.
    GameObject* findPath(std::string_view path) const;
    GameObject* findDeep(std::string_view objName) const;

private:
    friend class GameObject;
    friend class World;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous scene load.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0;  // 0..0.9 while loading, 1 once the scene is active
    bool allowActivation = true;
    bool isDone = false;
};

// Pointer state and the back key, fed by the window or by tests.
class Input {
public:
    enum class EventType { Down, Up, Move, Wheel };
    struct Event {
        EventType type;
        Vec2 pos;  // design space
        float wheel = 0;
    };
    void push(Event e) { queue_.push_back(e); }
    void pointerDown(Vec2 p) { push({EventType::Down, p}); }
    void pointerUp(Vec2 p) { push({EventType::Up, p}); }
    void pointerMove(Vec2 p) { push({EventType::Move, p}); }
    void wheel(Vec2 p, float amount) { push({EventType::Wheel, p, amount}); }
    // Back key (Escape / Android back).
    void setBackHeld(bool held) {
        if (held && !backHeld_) backPressedPending_ = true;
        backHeld_ = held;
    }
    void pressBack() { backPressedPending_ = true; }
    bool backPressed() const { return backPressed_; }
    bool backHeld() const { return backHeld_; }
    Vec2 pointer() const { return pointer_; }

private:
    friend class Engine;
    std::vector<Event> queue_;
    bool backHeld_ = false, backPressedPending_ = false, backPressed_ = false;
    Vec2 pointer_{};
};

// The object world: the active scene, objects kept across loads, deferred destruction.
class World {
public:
    World();
    ~World();
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }

    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    // Scene loads performed so far.
    uint64_t loads() const { return loads_; }
    // The scene a normal start opens, named by whoever registers the scenes; a load of a
    // scene that is not there falls back to it.
    void setFirstScene(std::string name) { firstScene_ = std::move(name); }
    const std::string& firstScene() const { return firstScene_; }
    // Loads at the end of the current frame (or at once when called outside a frame).
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    // Performs a load now: clear tweens, destroy the old scene, build, awake everything.
    void loadSceneNow(const std::string& name);

    void requestDestroy(GameObject* obj);
    void requestDestroy(Component* comp);
    void flushDestroyed();
    // Runs the destroy step of every object of both scenes (the program is ending).
    void destroyAll();
    void moveToPersistent(GameObject& obj);
    void placeCloned(std::unique_ptr<GameObject> obj, GameObject* parent, Scene& scene);

    // Construction batches hold back awake() until every field of the new objects is set.
    void beginBatch() { ++batch_; }
    void endBatch();
    bool inBatch() const { return batch_ > 0; }
    void queueAwake(Component* c) { pendingAwake_.push_back(Ref<Component>(c)); }
    void flushAwake();

    // Finds across the active and the persistent scene.
    GameObject* find(std::string_view path) const;

    // Frame phases.
    void startAndUpdate();
    void draw(Renderer& r);
    GameObject* hitTest(Vec2 designPos) const;
    void pumpAsyncLoads();
    void applyPendingLoad();

private:
    friend class Engine;
    std::unique_ptr<Scene> active_, persistent_;
    std::map<std::string, SceneBuilder> builders_;
    uint64_t loads_ = 0;
    std::string firstScene_;
    std::vector<Ref<GameObject>> destroyRefs_;
    std::vector<Ref<Component>> destroyComponentRefs_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Component*> updateList_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    int batch_ = 0;
    bool inFrame_ = false;
};

struct EngineOptions {
    bool headless = false;       // no window
    bool offscreenDraw = false;  // headless but drawing (screenshots)
    bool audio = false;          // open a sound device
    std::string dataDir;         // empty: SIXKITCHENS_DATA_DIR or SDL's pref path
    std::string assetsDir;       // empty: built-in assets folder
    uint64_t seed = 0;           // 0: from the clock
    bool memoryPrefs = false;    // tests: keep the preference store in memory
    bool drawEveryFrame = true;  // false: draw only frames asked for with requestDraw()
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static bool exists();

    // One frame of dt seconds: input, per-frame callbacks, tweens, routines, deferred
    // destruction, drawing.
    void step(double dt = 1.0 / 60);
    // The window loop until quit.
    void run();
    // The window loop for `seconds` of wall time (or until quit).
    void runFor(double seconds);
    void quit() { quit_ = true; }
    // The game goes to the background (minimised, the window lost focus, or the phone's home
    // key): whatever is kept only in memory is written now. Handlers run in the order they
    // were added, once until the game comes back.
    void enterBackground();
    int addBackgroundHandler(std::function<void()> handler);
    void removeBackgroundHandler(int id);
    // The game is in front again (restored, focused, or back on the phone's screen).
    void enterForeground();
    int addForegroundHandler(std::function<void()> handler);
    void removeForegroundHandler(int id);
    bool inBackground() const { return inBackground_; }
    // Draws the next frame even when not every frame is drawn (a screenshot is coming).
    void requestDraw() { drawRequested_ = true; }
    // Delivers a tap straight to an object (as a press and release on it), bubbling to the
    // nearest object that takes taps. False when nothing there takes it.
    bool tap(GameObject& obj);
    // Tap at a design-space point through hit-testing, delivered on the next step.
    void tapAt(Vec2 p) {
        input.pointerDown(p);
        input.pointerUp(p);
    }
    bool quitRequested() const { return quit_; }
    // Why the engine refused to start (another copy runs on the data folder, or its saved
    // progress cannot be opened); empty when it started. A refused engine touched no data.
    const std::string& startupError() const { return startupError_; }

    GameClock clock;
    Scheduler routines;
    TweenManager tweens;
    Input input;
    World world;
    Prefs prefs;
    Random random;
    VisualCatalogue visuals;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Renderer> renderer;
    WallClock& wallClock() { return *wall_; }
    void setWallClock(std::unique_ptr<WallClock> c) { wall_ = std::move(c); }
    // Called once a frame after the per-frame callbacks (the scenario runner uses it).
    std::function<void()> onFrame;
    // Figures for the windowed benchmark.
    struct Stats {
        uint64_t frames = 0;            // frames stepped
        double firstPresentMs = -1;     // from the engine's start to its first drawn frame
        // The longest first frame of a scene after its load: the rest of the frame that built it
        // (its first picture) or the frame after (its start steps), whichever took longer.
        double slowestFirstFrameMs = 0;
        double slowestLoadMs = 0;  // the longest scene build inside a frame
    };
    const Stats& stats() const { return stats_; }
    Color clearColor = Color::rgb(40, 32, 30);
    const EngineOptions& options() const { return options_; }

private:
    void dispatchInput();
    void pollWindowEvents();
    void refuse(const std::string& message);
    static void showStartupMessage(const std::string& message);
    std::string startupError_;
    EngineOptions options_;
    std::unique_ptr<WallClock> wall_;
    bool quit_ = false;
    bool drawRequested_ = false;
    Ref<GameObject> pressedRef_;
    Vec2 pressPos_{};
    bool dragging_ = false;
    Ref<Component> dragScroll_;
    float lastDragY_ = 0;
    Stats stats_;
    std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
    uint64_t measuredLoad_ = 0;  // the scene load whose first frame was timed last
    std::vector<std::pair<int, std::function<void()>>> backgroundHandlers_, foregroundHandlers_;
    int nextBackgroundHandler_ = 1;
    bool inBackground_ = false;
};

// Short ways in for game code.
inline Engine& engine() { return Engine::get(); }
inline GameClock& gameClock() { return Engine::get().clock; }
inline Prefs& prefs() { return Engine::get().prefs; }
inline Random& random() { return Engine::get().random; }
inline Audio& audio() { return *Engine::get().audio; }
inline World& world() { return Engine::get().world; }
inline WallClock& wallClock() { return Engine::get().wallClock(); }
inline void setTimeScale(float s) { Engine::get().clock.setTimeScale(s); }
inline float timeScale() { return Engine::get().clock.timeScale(); }

// Process-wide single instance kept in a static slot: the first copy registers and survives
// scene loads; a later copy destroys its own object, unless `replaceOlder` is set, in which
// case it takes the slot and the older one is destroyed.
template <class T>
class SingleInstance {
public:
    static T* instance() { return slot().get(); }
    // Call from awake(); returns false when this copy is being destroyed.
    static bool claim(T& self, bool replaceOlder = false) {
        T* old = slot().get();
        if (old && old != &self) {
            if (!replaceOlder) {
                destroy(&self.gameObject());
                return false;
            }
            destroy(&old->gameObject());
        }
        slot() = Ref<T>(&self);
        dontDestroyOnLoad(self.gameObject());
        return true;
    }
    static Ref<T>& slot() {
        static Ref<T> s;
        return s;
    }
};

}  // namespace eng
