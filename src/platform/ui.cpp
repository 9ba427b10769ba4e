/*
 * Implements drawing, click handling, scrolling and frame animation for the UI components. The
 * draw methods turn component fields and the owner's world transform into commands for the
 * renderer, and skip those that would show nothing. Button and Toggle react to clicks, while
 * ScrollView keeps a clamped offset and moves its content by it. Animator steps through clip
 * frames by elapsed time and writes the current sprite name into an Image, which draws it later.
 * ParticleBurst simulates its own particles in update and draws them around the object's position.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace eng {

void Image::setNativeSize() {
    if (!owner()) return;
    owner()->size = Engine::get().visuals.nativeSize(sprite);
}

void Image::draw(Renderer& r) {
    if (sprite.empty() || color.a <= 0) return;
    GameObject& g = gameObject();
    SpriteDraw cmd;
    cmd.sprite = sprite;
    cmd.dst = g.worldRect();
    if (preserveAspect) {
        Vec2 n = Engine::get().visuals.nativeSize(sprite);
        if (n.x > 0 && n.y > 0) {
            // The smaller ratio fits the whole sprite inside the box, centred. A 50x50 sprite in a
            // 200x100 box gets k = min(4, 2) = 2, so it is drawn 100x100 with 50 units free on
            // each side.
            float k = std::min(cmd.dst.w / n.x, cmd.dst.h / n.y);
            Vec2 c = cmd.dst.center();
            cmd.dst = {c.x - n.x * k / 2, c.y - n.y * k / 2, n.x * k, n.y * k};
        }
    }
    cmd.rotation = g.worldRotation();
    cmd.color = color;
    cmd.fill = fillMethod;
    cmd.fillAmount = std::clamp(fillAmount, 0.f, 1.f);
    cmd.fillFromEnd = fillFromEnd;
    // Two mirrorings cancel out: a flipped image under a negative world x scale is drawn
    // unflipped.
    cmd.flipX = flipX != (g.lossyScale().x < 0);
    if (cmd.fill != FillMethod::None && cmd.fillAmount <= 0) return;
    r.drawSprite(cmd);
}

void Text::draw(Renderer& r) {
    if (text.empty() || color.a <= 0) return;
    TextDraw cmd = drawCommand();
    if (cmd.size < 1) return;
    r.drawText(cmd);
}

TextDraw Text::drawCommand() const {
    GameObject& g = gameObject();
    TextDraw cmd;
    cmd.text = text;
    cmd.box = g.worldRect();
    cmd.size = size * std::abs(g.lossyScale().y);
    cmd.color = color;
    cmd.outline = outline;
    cmd.outlineWidth = outlineWidth;
    cmd.hAlign = hAlign;
    cmd.vAlign = vAlign;
    cmd.wrap = wrap;
    cmd.bold = bold;
    return cmd;
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Copy: a handler may change the listeners.
    auto handlers = onClick_;
    // A handler may destroy or disable this button. The reference is tested before each call so no
    // member is touched after destruction, and the remaining handlers are then dropped.
    Ref<Button> self(this);
    for (auto& h : handlers) {
        if (!self || !isActiveAndEnabled()) break;
        if (h) h();
    }
}

void Toggle::setIsOn(bool on, bool notify) {
    if (isOn == on) {
        // Setting the same value still syncs the checkmark, but doesn't notify.
        refresh();
        return;
    }
    isOn = on;
    refresh();
    if (notify && onValueChanged) onValueChanged(isOn);
}

void Toggle::onClick() {
    if (interactable) setIsOn(!isOn);
}

void Toggle::refresh() {
    if (auto* c = checkmark.get()) c->setActive(isOn);
}

void ScrollView::awake() {
    if (auto* c = content.get()) {
        topLocalY_ = c->localPosition.y;
        laidOut_ = true;
    }
}

float ScrollView::normalizedPosition() const {
    float range = contentHeight - (owner() ? owner()->size.y : 0);
    // Content that fits the viewport counts as being at the top; this also keeps the division
    // below away from zero.
    if (range <= 0) return 1;
    return 1 - std::clamp(offset_ / range, 0.f, 1.f);
}

void ScrollView::setNormalizedPosition(float p) {
    float range = std::max(0.f, contentHeight - (owner() ? owner()->size.y : 0));
    // With 1000 units of content in a 400 unit viewport the range is 600, so p = 0.25 gives an
    // offset of 450.
    offset_ = (1 - std::clamp(p, 0.f, 1.f)) * range;
    apply();
}

void ScrollView::scrollBy(float units) {
    float range = std::max(0.f, contentHeight - (owner() ? owner()->size.y : 0));
    offset_ = std::clamp(offset_ + units, 0.f, range);
    apply();
}

void ScrollView::apply() {
    auto* c = content.get();
    if (!c) return;
    // The resting position must be captured before the first move, because each later position is
    // computed from it rather than from the current one.
    if (!laidOut_) {
        topLocalY_ = c->localPosition.y;
        laidOut_ = true;
    }
    c->localPosition.y = topLocalY_ - offset_;
}

// ---------------------------------------------------------------- Animator

const AnimationClip* Animator::currentClip() const {
    for (auto& [v, clip] : states)
        if (v == value_) return &clip;
    return nullptr;
}

AnimationClip* Animator::clip(int stateValue) {
    for (auto& [v, c] : states)
        if (v == stateValue) return &c;
    return nullptr;
}

void Animator::setTarget(Image* img) {
    target_ = Ref<Image>(img);
    // Remembers that a target was chosen even after it dies, so show() doesn't fall back to the
    // owner's image.
    hasTarget_ = img != nullptr;
}

void Animator::setInteger(const std::string& name, int value) {
    if (name != parameterName) return;
    // Repeating the current value doesn't restart a running clip, but does replay one that has
    // stopped or ended.
    if (value == value_ && playing_) return;
    play(value);
}

void Animator::play(int stateValue, int frame, double intoFrame) {
    value_ = stateValue;
    frame_ = std::max(frame, 0);
    elapsed_ = std::max(intoFrame, 0.0);
    playing_ = true;
    ended_ = false;
    show();
}

void Animator::stop() { playing_ = false; }

void Animator::onEnable() { show(); }

void Animator::update() {
    if (!playing_) return;
    const double dt = gameClock().deltaTime();
    elapsed_ += dt;
    // A hand-over may chain several clips inside one long frame; cap it so a cycle of
    // clips never spins.
    for (int guard = 0; guard < 64; ++guard) {
        const AnimationClip* clip = currentClip();
        if (!clip || clip->frames.empty()) return;
        const int n = static_cast<int>(clip->frames.size());
        const int before = frame_;
        if (clip->oneFramePerUpdate) {
            elapsed_ = 0;
            // A clip just handed over to shows its first frame for this update.
            if (guard > 0 || dt <= 0) return;
            ++frame_;
        } else {
            const double step = clip->secondsPerFrame();
            if (step <= 0) return;
            // Whole frames are taken out of the elapsed time and the remainder is kept. At 8 fps a
            // step is 0.125 s, so 0.3 s advances two frames and leaves 0.05 s.
            while (elapsed_ >= step && frame_ < n) {
                elapsed_ -= step;
                ++frame_;
            }
        }
        if (frame_ < n) {
            if (frame_ != before) show();
            return;
        }
        if (clip->loop) {
            // Wraps to the first frame, or further in if play() was given a frame past the end:
            // frame 5 of a 4 frame clip becomes 1.
            frame_ %= n;
            show();
            if (clip->oneFramePerUpdate || elapsed_ < clip->secondsPerFrame()) return;
            continue;
        }
        if (clip->next) {
            // play() resets the elapsed time, so the unused part is saved and carried into the
            // next clip.
            const double left = elapsed_;
            play(*clip->next);
            elapsed_ = left;
            continue;
        }
        frame_ = n - 1;
        elapsed_ = 0;
        playing_ = false;
        ended_ = true;
        if (frame_ != before) show();
        return;
    }
    elapsed_ = 0;  // gave up catching up this frame
}

void Animator::show() {
    const AnimationClip* clip = currentClip();
    if (!clip || clip->frames.empty() || !owner()) return;
    Image* img = hasTarget_ ? target_.get() : owner()->getComponent<Image>();
    if (!img) return;
    // play() accepts frames beyond the clip's end, hence the clamp.
    const auto& sprite = clip->frames[static_cast<size_t>(std::clamp<int>(frame_, 0, static_cast<int>(clip->frames.size()) - 1))];
    if (!sprite.empty()) img->sprite = sprite;
}

// ---------------------------------------------------------------- ParticleBurst

void ParticleBurst::play() {
    particles_.clear();
    Random& rnd = random();
    for (int i = 0; i < count; ++i) {
        // A random direction over a full turn, at between half and full speed.
        float a = rnd.range(0.f, 6.2831853f);
        float v = speed * rnd.range(0.5f, 1.f);
        particles_.push_back({{0, 0}, {std::cos(a) * v, std::sin(a) * v}, 0, rnd.range(0.f, 360.f),
                              rnd.range(-360.f, 360.f)});
    }
}

void ParticleBurst::onEnable() {
    if (playOnEnable) play();
}

void ParticleBurst::update() {
    if (particles_.empty()) return;
    float dt = static_cast<float>(gameClock().unscaledDeltaTime());
    for (auto& p : particles_) {
        p.age += dt;
        p.pos = p.pos + p.vel * dt;
        // Drag and a downward pull, applied after the move. At dt = 0.02 the velocity keeps 95%
        // and gains 6 units per second downwards.
        p.vel = p.vel * (1 - 2.5f * dt) + Vec2{0, 300 * dt};
        p.rot += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [&](auto& p) { return p.age >= lifetime; }),
                     particles_.end());
}

void ParticleBurst::draw(Renderer& r) {
    if (particles_.empty()) return;
    Vec2 origin = gameObject().position();
    for (auto& p : particles_) {
        // Falls from 1 to 0 over the lifetime, fading the particle out while it shrinks to 60% of
        // its size. Halfway through, a size of 22 is drawn as 17.6 at half alpha.
        float k = 1 - p.age / lifetime;
        SpriteDraw cmd;
        cmd.sprite = sprite;
        float s = particleSize * (0.6f + 0.4f * k);
        cmd.dst = {origin.x + p.pos.x - s / 2, origin.y + p.pos.y - s / 2, s, s};
        cmd.rotation = p.rot;
        cmd.color = color.withAlpha(color.a * k);
        r.drawSprite(cmd);
    }
}

}  // namespace eng
