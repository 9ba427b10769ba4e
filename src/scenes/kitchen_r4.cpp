// The kitchen of restaurant 4: no stations yet, so its levels open an empty kitchen.
#include "scenes/kitchen_table.h"

const kitchen_table::KitchenTable& restaurant4Kitchen() {
    static const kitchen_table::KitchenTable table;
    return table;
}
