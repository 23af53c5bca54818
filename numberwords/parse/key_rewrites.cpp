#include "key_rewrites.h"

#include <algorithm>

namespace numberwords::parsing {

KeyRewrites::KeyRewrites(const LetterKeys& keys, std::span<const SpellingVariant> variants,
                         std::string_view hundredMillion) {
    std::vector<std::pair<std::string, std::string>> forms;  // keys of the own and a written form
    for (const SpellingVariant& variant : variants) {
        if (!hundredMillion.empty() && variant.Written == hundredMillion) {
            std::string storage[2];
            std::string_view own, written;
            std::size_t ascii = 0;
            if (keys.KeysOfUtf8(variant.Own, variant.Own.size(), storage[0], own, ascii) &&
                keys.KeysOfUtf8(variant.Written, variant.Written.size(), storage[1], written, ascii) &&
                own.size() == 2 && written.size() == 1) {
                myriad_ = own[0];
                hundredMillion_ = written[0];
            }
            continue;
        }
        std::string storage[2];
        std::string_view own, written;
        std::size_t ascii = 0;
        // A variant of letters the language does not write would be a fault of the table.
        if (!keys.KeysOfUtf8(variant.Own, variant.Own.size(), storage[0], own, ascii) ||
            !keys.KeysOfUtf8(variant.Written, variant.Written.size(), storage[1], written, ascii) || own.empty() ||
            own == written) {
            continue;
        }
        forms.emplace_back(std::string(own), std::string(written));
    }
    // Every form of a piece (its own and all written ones) is rewritten to
    // the shortest of them, on both sides, so that a form that is a piece of
    // another (a dropped or an added word) is never written into words that
    // hold it already; of two as short, the converter's.
    for (const auto& [own, written] : forms) {
        std::string shortest = own;
        for (const auto& [otherOwn, otherWritten] : forms) {
            if (otherOwn == own && otherWritten.size() < shortest.size()) shortest = otherWritten;
        }
        for (const std::string* form : {&own, &written}) {
            const bool known = std::any_of(
                rules_.begin(), rules_.end(), [&](const auto& r) { return r.first == *form; });
            if (*form != shortest && !known) rules_.emplace_back(*form, shortest);
        }
    }
    // The longer patterns first, so that one that holds another is rewritten whole.
    std::stable_sort(
        rules_.begin(), rules_.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

bool KeyRewrites::ApplyToText(std::string& keys) const {
    bool changed = false;
    if (hundredMillion_ != 0) {
        for (std::size_t at = keys.find(hundredMillion_); at != std::string::npos;
             at = keys.find(hundredMillion_, at)) {
            keys[at] = myriad_;
            if (keys.find(myriad_, at + 1) == std::string::npos) keys.insert(at, 1, myriad_);
            changed = true;
        }
    }
    return Rewrite(keys) || changed;
}

void KeyRewrites::Apply(std::string& keys) const { Rewrite(keys); }

bool KeyRewrites::Rewrite(std::string& keys) const {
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
