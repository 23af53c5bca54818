// How a list turns its single-byte items into text. The list knows nothing
// of what its bytes mean; whoever fills it gives the code along with the font.
#pragma once

#include <QString>

#include <string_view>

namespace toolkit {

class ItemCode {
public:
    virtual ~ItemCode() = default;
    // The characters that make the list's font draw the item.
    virtual QString Glyphs(std::string_view item) const = 0;
    // The item's real letters.
    virtual QString Letters(std::string_view item) const = 0;
};

// Each byte as the Latin-1 character of its value, both ways: the code of a
// list until it is given another.
const ItemCode& Latin1Items();

}  // namespace toolkit
