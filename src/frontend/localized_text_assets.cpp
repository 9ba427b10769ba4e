/*
 * Replaces the label's current text, taken as a key, by its looked-up value; a key must be written
 * before each call.
 */
#include "frontend/localized_text_assets.h"

#include "frontend/localization_manager.h"
#include "platform/ui.h"

void LocalizedTextAssets::awake() {
    if (auto* t = gameObject().getComponent<eng::Text>()) key = t->text;
}

void LocalizedTextAssets::showText() {
    auto* t = gameObject().getComponent<eng::Text>();
    if (!t) return;
    key = t->text;
    t->text = LocalizationManager::lookup(key);
}
