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
    Ref<Button> self(this);
    for (auto& h : handlers) {
        if (!self || !isActiveAndEnabled()) break;
        if (h) h();
    }
}

void Toggle::setIsOn(bool on, bool notify) {
    if (isOn == on) {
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
    if (range <= 0) return 1;
    return 1 - std::clamp(offset_ / range, 0.f, 1.f);
}

void ScrollView::setNormalizedPosition(float p) {
    float range = std::max(0.f, contentHeight - (owner() ? owner()->size.y : 0));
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

void Animator::setInteger(const std::string& name, int value) {
    if (name != parameterName) return;
    if (value == value_ && playing_) return;
    play(value);
}

void Animator::play(int stateValue) {
    value_ = stateValue;
    frame_ = 0;
    elapsed_ = 0;
    playing_ = true;
    show();
}

void Animator::stop() { playing_ = false; }

void Animator::onEnable() { show(); }

void Animator::update() {
    if (!playing_) return;
    const AnimationClip* clip = currentClip();
    if (!clip || clip->frames.empty() || clip->fps <= 0) return;
    elapsed_ += gameClock().deltaTime();
    int f = static_cast<int>(elapsed_ * clip->fps);
    int n = static_cast<int>(clip->frames.size());
    if (clip->loop)
        f %= n;
    else if (f >= n) {
        f = n - 1;
        playing_ = false;
    }
    if (f != frame_) {
        frame_ = f;
        show();
    }
}

void Animator::show() {
    const AnimationClip* clip = currentClip();
    if (!clip || clip->frames.empty() || !owner()) return;
    if (auto* img = owner()->getComponent<Image>())
        img->sprite = clip->frames[static_cast<size_t>(std::clamp<int>(frame_, 0, static_cast<int>(clip->frames.size()) - 1))];
}

// ---------------------------------------------------------------- ParticleBurst

void ParticleBurst::play() {
    particles_.clear();
    Random& rnd = random();
    for (int i = 0; i < count; ++i) {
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
