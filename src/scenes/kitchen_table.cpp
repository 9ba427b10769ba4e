// What the kitchen tables share: rows bought in steps, the furniture and the styled looks.
#include "scenes/kitchen_table.h"

namespace kitchen_table {

// Rows A and B come out as A0, B0, A1, B1, A2, B2, because the step is the outer loop. Its limit
// of 3 matches the size of Places, which the step indexes.
std::vector<Station> byUpgradeStep(std::initializer_list<ByStep> rows) {
    std::vector<Station> out;
    for (int step = 0; step < 3; ++step)
        for (const ByStep& r : rows) {
            // The rows are const inside an initializer_list, so each step changes a copy; a `step`
            // or `at` already set in the row's station is overwritten.
            Station s = r.station;
            s.at = r.at[static_cast<size_t>(step)];
            s.step = step;
            out.push_back(std::move(s));
        }
    return out;
}

std::vector<Station> furniture(const std::string& style, const Side& left, const Side& right, float shelfY,
                               float worktopY) {
    auto picture = [&](const std::string& name, eng::Vec2 at, const std::string& look) {
        return Station{.kind = "Picture", .name = name, .at = at, .look = style + "_" + look};
    };
    // The counter comes first because rows are placed in drawing order, so shelves and worktops
    // lie over it.
    return {picture("Counter", {640, 540}, "counter"),
            picture(left.dish + "Shelf", {left.shelfX, shelfY}, "shelf"),
            picture(right.dish + "Shelf", {right.shelfX, shelfY}, "shelf"),
            picture(left.dish + "Worktop", {left.worktopX, worktopY}, "worktop"),
            picture(right.dish + "Worktop", {right.worktopX, worktopY}, "worktop")};
}

SharedLooks styledLooks(const std::string& gauges, const std::string& locks, eng::Vec2 gaugeOffset) {
    // The smoke looks are not named here and keep the defaults of SharedLooks.
    return {.gaugeFrames = {gauges + "_gauge_cook_frame", gauges + "_gauge_burn_frame"},
            .gaugeFills = {gauges + "_gauge_cook_fill", gauges + "_gauge_burn_fill"},
            .stoveLock = locks + "_stove_lock",
            .plateLock = locks + "_plate_lock",
            .gaugeOffset = gaugeOffset};
}

}  // namespace kitchen_table
