#pragma once
// Drawable and interactive components: images, texts, buttons, toggles, scroll views,
// sprite-frame animation and a simple particle burst.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/render.h"

namespace eng {

class Renderer;

// Anything drawn with a colour. Draw order is the tree order: parents before children,
// earlier siblings first; the last drawn object under a tap receives it.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = false;  // takes taps
    virtual void draw(Renderer& r) = 0;
    bool wantsUpdate() const override { return false; }
    void setAlpha(float a) { color.a = a; }
};

class Image : public Graphic {
    ENG_COMPONENT(Image)
public:
    Image() = default;
    explicit Image(std::string spriteName, bool takesTaps = false) : sprite(std::move(spriteName)) {
        raycastTarget = takesTaps;
    }
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool fillFromEnd = false;
    bool flipX = false;
    bool preserveAspect = false;
    void setNativeSize();  // object size = the sprite's native size
    void draw(Renderer& r) override;
};

class Text : public Graphic {
    ENG_COMPONENT(Text)
public:
    Text() = default;
    explicit Text(std::string s, float fontSize = 28) : text(std::move(s)), size(fontSize) {}
    std::string text;
    float size = 28;
    Color outline{0, 0, 0, 1};
    float outlineWidth = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool bold = false;
    // What draw() hands the renderer: the text in the object's world box at its world size.
    TextDraw drawCommand() const;
    void draw(Renderer& r) override;
};

// Calls its handler when clicked. Needs a Graphic with raycastTarget on the same object (or a
// child) to be hit.
class Button : public Component {
    ENG_COMPONENT(Button)
public:
    Button() = default;
    explicit Button(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
    bool interactable = true;
    void addListener(std::function<void()> fn) { onClick_.push_back(std::move(fn)); }
    void removeAllListeners() { onClick_.clear(); }
    void click();  // as a tap would
    bool acceptsTaps() const override { return true; }
    void onClick() override { click(); }
    bool wantsUpdate() const override { return false; }

private:
    std::vector<std::function<void()>> onClick_;
};

class Toggle : public Component {
    ENG_COMPONENT(Toggle)
public:
    bool isOn = false;
    bool interactable = true;
    Ref<GameObject> checkmark;  // shown while on
    std::function<void(bool)> onValueChanged;
    void setIsOn(bool on, bool notify = true);
    bool acceptsTaps() const override { return true; }
    void onClick() override;
    void onEnable() override { refresh(); }
    bool wantsUpdate() const override { return false; }

private:
    void refresh();
};

// Clips its subtree to its own rectangle.
class RectMask : public Component {
    ENG_COMPONENT(RectMask)
public:
    bool wantsUpdate() const override { return false; }
};

// A vertical scroll view: the object is the viewport (with a RectMask); `content` is a child
// moved up and down by drags and the mouse wheel. normalizedPosition: 1 = top, 0 = bottom.
class ScrollView : public Component {
    ENG_COMPONENT(ScrollView)
public:
    Ref<GameObject> content;
    float contentHeight = 0;  // total height of the content
    float wheelStep = 80;
    float normalizedPosition() const;
    void setNormalizedPosition(float p);
    void scrollBy(float designUnits);
    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    float offset_ = 0;  // how far the content is scrolled down from the top
    float topLocalY_ = 0;
    bool laidOut_ = false;
    void apply();
};

// A sprite-frame clip and an animator that picks clips by an integer parameter.
struct AnimationClip {
    std::string name;
    std::vector<std::string> frames;  // sprite names; a blank one leaves the image as it is
    float fps = 8;
    bool loop = true;
    // When above 0, how long each frame shows (instead of 1 / fps).
    double frameSeconds = 0;
    // A clip that does not loop hands over to this state when its last frame has shown.
    std::optional<int> next = std::nullopt;
    // Steps one frame each update whatever the time (a run squeezed to 0 s still shows
    // every frame, one engine frame each); nothing steps while game time stands still.
    bool oneFramePerUpdate = false;

    double secondsPerFrame() const { return frameSeconds > 0 ? frameSeconds : (fps > 0 ? 1.0 / fps : 0); }
};

class Animator : public Component {
    ENG_COMPONENT(Animator)
public:
    // state value -> clip; the image shows the current frame (the owner's own unless `target` is set).
    std::vector<std::pair<int, AnimationClip>> states;
    std::string parameterName = "State";
    // Draws on `img` instead of the owner's image; a target that is gone draws nothing.
    void setTarget(Image* img);
    void setInteger(const std::string& name, int value);
    int getInteger() const { return value_; }
    // Restarts a state's clip at `frame`, `intoFrame` seconds already spent on that frame.
    void play(int stateValue, int frame = 0, double intoFrame = 0);
    void stop();
    bool isPlaying() const { return playing_; }
    // A clip that does not loop ran to its end with nothing to hand over to.
    bool hasEnded() const { return ended_; }
    const AnimationClip* currentClip() const;
    AnimationClip* clip(int stateValue);
    int currentFrame() const { return frame_; }
    // Time spent so far on the current frame.
    double frameTime() const { return elapsed_; }
    void onEnable() override;
    void update() override;

private:
    int value_ = 0;
    int frame_ = 0;
    double elapsed_ = 0;
    bool playing_ = true;
    bool ended_ = false;
    bool hasTarget_ = false;
    Ref<Image> target_;
    void show();
};

// A one-shot burst of sprites that fly out and fade.
class ParticleBurst : public Graphic {
    ENG_COMPONENT(ParticleBurst)
public:
    std::string sprite = "particle_star";
    int count = 14;
    float speed = 260;
    float lifetime = 0.7f;
    float particleSize = 22;
    bool playOnEnable = false;
    void play();
    bool isPlaying() const { return !particles_.empty(); }
    void onEnable() override;
    void update() override;
    bool wantsUpdate() const override { return true; }
    void draw(Renderer& r) override;

private:
    struct P {
        Vec2 pos, vel;
        float age, rot, spin;
    };
    std::vector<P> particles_;
};

}  // namespace eng
