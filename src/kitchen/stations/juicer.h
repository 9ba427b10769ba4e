#pragma once
// The juice jug of the first restaurant: the glass manager sends it to an empty glass; it
// flies there, tilts, pours for the stored jug time while its gauge fills, tilts back and
// reports the glass filled. It goes straight on to the next empty glass, or home.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

class KitchenHub;

class Juicer final : public eng::Component {
    ENG_COMPONENT(Juicer)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<eng::GameObject>> positions;  // [1] is the jug's rest place
    eng::Ref<eng::GameObject> glass;           // the glass it fills first (open from the start)
    eng::Ref<eng::GameObject> originalJuicer;  // the jug picture that moves and tilts
    eng::Ref<eng::GameObject> timer;           // the gauge; its first child is the fill
    eng::Ref<eng::GameObject> poringImages;    // the stream, shown while pouring
    std::vector<std::string> spriteOfPouring;  // the stream's look at level 0, 1, 2
    std::vector<std::string> upgradeImage;     // the jug's look at level 0, 1, 2
    bool isWorking = false;

    void jugFillGlass(eng::GameObject& glass);
    void placeJugOnOriginalPlace();
    void upgradeItem();
    // Hidden mid-pour: the jug is free again, so it never stays busy for good.
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    eng::Routine pour(eng::Ref<eng::GameObject> glass);
    eng::RoutineHandle pourRoutine_;
};
