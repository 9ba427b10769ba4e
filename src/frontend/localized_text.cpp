#include "frontend/localized_text.h"

void LocalizedText::updateText() {
    // The label's text is the key; the English text of a key is the key as it stands.
}
