#pragma once
// A juice glass on the table of the first restaurant. The jug fills it; a tap (or auto-serve)
// serves it; once served it is back empty in its place and calls the jug again.
#include <string>
#include <vector>

#include "kitchen/serving/order_serving_script.h"

class GlassHolderManager;

class Glass final : public OrderServingScript {
    ENG_COMPONENT(Glass)
public:
    eng::Ref<GlassHolderManager> glassHolderManager;
    eng::Ref<eng::GameObject> positionOfJug;  // where the jug stands to pour into it
    eng::Ref<eng::GameObject> glassPosition;  // its place on the table
    std::vector<std::string> upgradeImage;    // looks at upgrade level 0, 1, 2
    std::vector<std::string> fillImages;      // looks of its fill image (first child)
    int unlockedNumber = 0;                   // the upgrade step that unlocks it
    bool isFilled = false;
    bool isLocked = true;

    void awake() override {}
    void onClick() override;
    void serveDrinkAuto();
    void onServingAction() override;
    void upgradeItem();
    // How full it shows, 0..1 (its first child's fill).
    void setFill(float amount);
    float fill() const;
};
