// The kitchen of restaurant 5: no stations yet, so its levels open an empty kitchen.
#include "scenes/kitchen_table.h"

const kitchen_table::KitchenTable& restaurant5Kitchen() {
    static const kitchen_table::KitchenTable table;
    return table;
}
