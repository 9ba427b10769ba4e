#pragma once
// The shop component of a shop dialog. Here the least of it: the remove-ads button's look and
// the count of level starts behind the dialog that explains the ads.
#include "platform/engine.h"

class Shop : public eng::Component {
    ENG_COMPONENT(Shop)
public:
    eng::Ref<eng::GameObject> removeAdButton;
    eng::Ref<eng::GameObject> whyAdsDialogue;

    void checkForRemoveAdButton();
    void CheckForWhyAdsDialogue();
    bool wantsUpdate() const override { return false; }
};
