// The command-line tool's line reader over inputs that cross its block
// boundaries and its length limit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "line_reader.h"

namespace {

// Holds its own copy of the text, since the lines are compared after the reader that gave them is
// gone.
struct Read {
    std::string text;
    bool cut;
};

std::vector<Read> ReadAll(const std::string& input, std::size_t maxLength) {
    std::FILE* file = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), file);
    std::fflush(file);
    // The reader works on the descriptor, not the FILE: the flush hands it the bytes, and the seek
    // puts the shared offset back to 0.
    lseek(fileno(file), 0, SEEK_SET);
    cli::LineReader reader(fileno(file), maxLength);
    std::vector<Read> lines;
    while (const auto line = reader.Next()) {
        EXPECT_EQ(line->number, lines.size() + 1);
        lines.push_back({std::string(line->text), line->cut});
    }
    // Next() coming back empty ends the loop after an error too, so this tells a failure from the
    // end of input.
    EXPECT_FALSE(reader.Failed());
    std::fclose(file);
    return lines;
}

TEST(LineReader, SplitsCutsAndCounts) {
    constexpr std::size_t kBlock = 1 << 16;  // the reader's block
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string input;
        std::size_t maxLength;
        std::vector<Read> lines;
    };
    // With limit 8, nine digits are cut to eight, while eight digits and "\r\n" stay whole. 65535
    // letters make the line feed the first block's last byte; 65536 push "\r\n" into the second
    // block.
    const std::vector<Case> cases = {
        {"", 8, {}},
        {"\n", 8, {{"", false}}},
        {"a\nb\r\nc", 8, {{"a", false}, {"b", false}, {"c", false}}},
        {"\r\n\r", 8, {{"", false}, {"", false}}},
        {"12345678\n123456789\n12345678\r\n", 8, {{"12345678", false}, {"12345678", true}, {"12345678", false}}},
        {"123456789", 8, {{"12345678", true}}},
        {bom + "1\n" + bom + "2", 8, {{"1", false}, {bom + "2", false}}},
        {std::string(kBlock - 1, 'a') + "\nok\n", kBlock, {{std::string(kBlock - 1, 'a'), false}, {"ok", false}}},
        {std::string(kBlock, 'b') + "\r\nok", kBlock, {{std::string(kBlock, 'b'), false}, {"ok", false}}},
        {"x\n" + std::string(3 * kBlock, 'z') + "\n7", 8, {{"x", false}, {"zzzzzzzz", true}, {"7", false}}},
        {std::string(3 * kBlock, '\0'), 8, {{std::string(8, '\0'), true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20));
        const std::vector<Read> lines = ReadAll(c.input, c.maxLength);
        // Stops here on a different count, as the loop below indexes both vectors with one i.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i].text) << "line " << i + 1;
            EXPECT_EQ(lines[i].cut, c.lines[i].cut) << "line " << i + 1;
        }
    }
}

}  // namespace
