#pragma once
// A label whose text is a localization key. Until the languages exist, a key's text is the
// key itself.
#include "platform/engine.h"
#include "platform/ui.h"

class LocalizedText : public eng::Component {
    ENG_COMPONENT(LocalizedText)
public:
    void updateText();
    bool wantsUpdate() const override { return false; }
};
