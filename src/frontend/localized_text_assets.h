#pragma once
// A label that shows the looked-up value of its text only when asked: whoever writes a key
// into the label calls updateText().
#include <string>

#include "platform/object.h"

class LocalizedTextAssets : public eng::Component {
    ENG_COMPONENT(LocalizedTextAssets)
public:
    std::string key;
    void awake() override;
    void showText();
    void updateText() { showText(); }
    bool wantsUpdate() const override { return false; }
};
