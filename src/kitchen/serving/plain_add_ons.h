#pragma once
// The plain add-ons: salad, sauce and sweet trays whose tap copies straight onto a plate.
// Each class stands for exactly one add-on (the plate dispatcher routes by class); their
// keys, prices and plates are their rows in add_on_kinds (plain_add_ons.cpp).
#include "kitchen/serving/add_on.h"

// X(Class, Base)
#define SK_PLAIN_ADD_ONS(X) \
    X(AdOn1, Vegitables)    \
    X(AdOn1_1, Vegitables)  \
    X(AdOn1_2, Vegitables)  \
    X(AdOn1_3, Sweets)      \
    X(AdOn1_4, Sweets)      \
    X(AdOn1_5, Sweets)      \
    X(AdOn2, Vegitables)    \
    X(AdOn2_1, Sauce)       \
    X(AdOn2_2, Sauce)       \
    X(AdOn2_3, Vegitables)  \
    X(AdOn2_4, Vegitables)  \
    X(AdOn2_5, Vegitables)  \
    X(AdOn3, Sauce)         \
    X(AdOn3_1, Sauce)       \
    X(AdOn3_2, Sauce)       \
    X(AdOn3_3, Sweets)      \
    X(AdOn3_5, Vegitables)  \
    X(AdOn4, Sauce)         \
    X(AdOn4_1, Vegitables)  \
    X(AdOn4_5, Sauce)

namespace add_on_kinds {
#define SK_DECLARE_SPEC(Kind, Base) extern const AddOnSpec k##Kind;
SK_PLAIN_ADD_ONS(SK_DECLARE_SPEC)
#undef SK_DECLARE_SPEC
}  // namespace add_on_kinds

#define SK_DECLARE_ADD_ON(Kind, Base)                                                 \
    class Kind final : public Base {                                                  \
        ENG_COMPONENT(Kind)                                                           \
    public:                                                                           \
        const AddOnSpec& spec() const override { return add_on_kinds::k##Kind; }      \
    };
SK_PLAIN_ADD_ONS(SK_DECLARE_ADD_ON)
#undef SK_DECLARE_ADD_ON
