#include "scenes/kitchen_builder.h"

// Weak, so that a restaurant's real kitchen replaces it (see kitchen_builder.h).
__attribute__((weak)) void buildKitchen(eng::Scene&, eng::GameObject&, GameManager&, int) {}
