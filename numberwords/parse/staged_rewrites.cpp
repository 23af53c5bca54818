#include "staged_rewrites.h"

namespace numberwords::parsing {
namespace {

// A rewrite never lengthens the keys, so a few passes settle them; the bound
// only guards against a table whose rules feed each other.
constexpr int kMostPasses = 4;

bool IsPhrase(const SpellingVariant& variant) {
    return variant.Own.find(' ') != std::string_view::npos || variant.Written.find(' ') != std::string_view::npos;
}

std::vector<SpellingVariant> StageOf(std::span<const SpellingVariant> variants, bool phrases) {
    std::vector<SpellingVariant> stage;
    for (const SpellingVariant& variant : variants) {
        if (IsPhrase(variant) == phrases) stage.push_back(variant);
    }
    return stage;
}

}  // namespace

StagedRewrites::StagedRewrites(const LetterKeys& keys, std::span<const SpellingVariant> variants,
                               std::string_view hundredMillion, const std::vector<std::string>& pieces,
                               bool onlyInPieces)
    : words_(keys, StageOf(variants, false), hundredMillion, pieces, onlyInPieces),
      phrases_(keys, StageOf(variants, true), {}, pieces, onlyInPieces) {}

std::size_t StagedRewrites::UntilSettled(const KeyRewrites& stage, char* keys, std::size_t size, bool& changed) {
    for (int pass = 0; pass < kMostPasses && !stage.empty(); ++pass) {
        bool again = false;
        size = stage.RewriteInPlace(keys, size, again);
        if (!again) break;
        changed = true;
    }
    return size;
}

std::size_t StagedRewrites::RewriteInPlace(char* keys, std::size_t size, bool& changed) const {
    size = UntilSettled(words_, keys, size, changed);
    return UntilSettled(phrases_, keys, size, changed);
}

void StagedRewrites::Apply(std::string& keys) const {
    bool changed = false;
    keys.resize(RewriteInPlace(keys.data(), keys.size(), changed));
}

bool StagedRewrites::ApplyToText(std::string& keys) const {
    // The first pass also turns the sign of a hundred million into myriads.
    bool changed = words_.ApplyToText(keys);
    keys.resize(RewriteInPlace(keys.data(), keys.size(), changed));
    return changed;
}

}  // namespace numberwords::parsing
