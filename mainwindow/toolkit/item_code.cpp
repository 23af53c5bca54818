/*
 * Supplies the code whose glyphs and letters are the same, as one shared object, so a list can
 * keep its address.
 */
#include "item_code.h"

namespace toolkit {

namespace {

class Latin1Code final : public ItemCode {
public:
    QString Glyphs(std::string_view item) const override { return Letters(item); }
    QString Letters(std::string_view item) const override {
        return QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
    }
};

}  // namespace

const ItemCode& Latin1Items() {
    static const Latin1Code code;
    return code;
}

}  // namespace toolkit
