#pragma once
// A label whose design-time text is its localization key. It shows the key's text in the
// player's language when it starts, each time it is enabled again and when the language
// changes; code that writes another key into it calls updateText().
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class LocalizedText : public eng::Component {
    ENG_COMPONENT(LocalizedText)
public:
    std::string key;
    eng::Ref<eng::Text> text;
    std::string Defaltkey;  // the design-time text
    bool isstartrun = false;
    // For labels that code composes of several texts: each "{key}" in the pattern is replaced
    // by that key's text, the rest is kept ("{Burger Bar} · {Levels} 1-20"). Empty: not used.
    std::string pattern;

    void awake() override;
    void onEnable() override;
    void start() override;
    bool wantsUpdate() const override { return false; }

    void showText();
    void changeText();
    void updateText();

    // The pattern with each {key} looked up.
    static std::string compose(const std::string& pattern);

private:
    void show(const std::string& k);
    bool keyFromCode_ = false;  // updateText() set `key`; the label no longer holds it
};

// A label localized only on request: whoever writes a key into it calls updateText().
// (Declared in its own header for the labels that already use it.)

// A curved caption that localizes itself at start with a small font.
class LocalizedTextRecommended : public eng::Component {
    ENG_COMPONENT(LocalizedTextRecommended)
public:
    std::string key;
    eng::Ref<eng::Text> text;
    static constexpr float kFontSize = 10;
    void start() override { showText(); }
    void showText();
    bool wantsUpdate() const override { return false; }
};

// A picture per language: the image shows the sprite of the current language.
class LocalizedTextRecommend : public eng::Component {
    ENG_COMPONENT(LocalizedTextRecommend)
public:
    std::vector<std::string> recommended;  // one sprite per language index
    eng::Ref<eng::Image> text;             // the image it sets
    void start() override { refresh(); }
    void onEnable() override { refresh(); }
    void refresh();
    bool wantsUpdate() const override { return false; }
};
