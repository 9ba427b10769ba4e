// The kitchen of restaurant 1: no stations yet, so its levels open an empty kitchen.
#include "scenes/kitchen_table.h"

const kitchen_table::KitchenTable& restaurant1Kitchen() {
    static const kitchen_table::KitchenTable table;
    return table;
}
