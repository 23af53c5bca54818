#include "lenient_rule.h"

namespace proof {

bool SameKeys(const KeyReadings& a, const KeyReadings& b) {
    if (a.count != b.count) return false;
    if (a.count < 2) return a.count == 0 || a.keys[0] == b.keys[0];
    return (a.keys[0] == b.keys[0] && a.keys[1] == b.keys[1]) || (a.keys[0] == b.keys[1] && a.keys[1] == b.keys[0]);
}

}  // namespace proof
