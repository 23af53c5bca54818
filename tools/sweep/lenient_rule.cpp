/*
 * Compares two texts by their letter keys, whatever order the readings come in.
 */
#include "lenient_rule.h"

namespace proof {

namespace {

bool SameReading(const KeyReadings& a, int i, const KeyReadings& b, int j) {
    return a.keys[i] == b.keys[j] && a.raw[i] == b.raw[j];
}

}  // namespace

bool SameKeys(const KeyReadings& a, const KeyReadings& b) {
    if (a.count != b.count) return false;
    if (a.count < 2) return a.count == 0 || SameReading(a, 0, b, 0);
    // Two readings match in either pairing, first with first or first with second.
    return (SameReading(a, 0, b, 0) && SameReading(a, 1, b, 1)) || (SameReading(a, 0, b, 1) && SameReading(a, 1, b, 0));
}

}  // namespace proof
