#include "frontend/localized_text.h"

#include "core/game_constants.h"
#include "frontend/localization_manager.h"
#include "platform/log.h"

void LocalizedText::awake() {
    if (!text) text = gameObject().getComponent<eng::Text>();
    // A label that code pointed at a key before it first woke already shows that key's text.
    if (text) Defaltkey = keyFromCode_ ? key : text->text;
    // Labels keep to their box in every language: the renderer shrinks a text that would not
    // fit, and the label wraps (best fit).
    if (text) text->wrap = true;
}

void LocalizedText::onEnable() {
    if (text) text->raycastTarget = false;
    if (isstartrun) changeText();
}

void LocalizedText::start() {
    isstartrun = true;
    if (keyFromCode_) {
        show(key);
        return;
    }
    if (text) key = text->text;
    auto* m = LocalizationManager::instance();
    if (m && m->isLoad)
        showText();
    else if (text)
        show(key);  // the early table: the stored language read straight from its file
}

void LocalizedText::show(const std::string& k) {
    if (!text) return;
    text->text = pattern.empty() ? LocalizationManager::lookup(k) : compose(pattern);
}

void LocalizedText::showText() {
    if (!text) return;
    eng::debugLog("Tutorial Text " + text->text);
    key = text->text;
    show(key);
}

void LocalizedText::changeText() {
    if (isstartrun) show(Defaltkey);
}

void LocalizedText::updateText() {
    if (!text) text = gameObject().getComponent<eng::Text>();  // written into before it first woke
    if (!text) return;
    key = text->text;
    keyFromCode_ = true;
    eng::debugLog("Tutorial Text update " + text->text + " " + gameObject().name);
    pattern.clear();  // a key written by code replaces any composed text
    show(key);
}

std::string LocalizedText::compose(const std::string& p) {
    std::string out;
    for (size_t i = 0; i < p.size();) {
        const size_t open = p.find('{', i);
        if (open == std::string::npos) {
            out += p.substr(i);
            break;
        }
        const size_t close = p.find('}', open);
        if (close == std::string::npos) {
            out += p.substr(i);
            break;
        }
        out += p.substr(i, open - i);
        out += LocalizationManager::lookup(p.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return out;
}

void LocalizedTextRecommended::showText() {
    if (!text) text = gameObject().getComponent<eng::Text>();
    if (!text) return;
    key = text->text;
    text->text = LocalizationManager::lookup(key);
    text->size = kFontSize;
}

void LocalizedTextRecommend::refresh() {
    if (!text) text = gameObject().getComponent<eng::Image>();
    const auto i = static_cast<size_t>(GameConstants::selectedLanguage);
    if (text && i < recommended.size()) text->sprite = recommended[i];
}
