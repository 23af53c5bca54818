#include "key_rewrites.h"

namespace numberwords::parsing {

KeyRewrites::KeyRewrites(const LetterKeys& keys, std::span<const SpellingVariant> variants) {
    for (const SpellingVariant& variant : variants) {
        std::string storage[2];
        std::string_view own, written;
        std::size_t ascii = 0;
        // A variant of letters the language does not write would be a fault of the table.
        if (!keys.KeysOfUtf8(variant.Own, variant.Own.size(), storage[0], own, ascii) ||
            !keys.KeysOfUtf8(variant.Written, variant.Written.size(), storage[1], written, ascii) || own.empty() ||
            own == written) {
            continue;
        }
        rules_.emplace_back(own, written);
    }
}

bool KeyRewrites::Apply(std::string& keys) const {
    bool changed = false;
    for (const auto& [own, written] : rules_) {
        std::size_t at = keys.find(own);
        if (at == std::string::npos) continue;
        std::string out;
        std::size_t from = 0;
        for (; at != std::string::npos; at = keys.find(own, from)) {
            out.append(keys, from, at - from);
            out += written;
            from = at + own.size();
        }
        out.append(keys, from);
        keys = std::move(out);
        changed = true;
    }
    return changed;
}

}  // namespace numberwords::parsing
