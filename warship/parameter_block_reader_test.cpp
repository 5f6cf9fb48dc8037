/*
 * Feeds short texts to the block reader and checks the values read, the position left behind and
 * the end-of-file mark.
 */
#include "warship/parameter_block_reader.h"

#include <gtest/gtest.h>

namespace warship {
namespace {

TEST(BlockReader, SkipsReadsAndNotesTheEnd) {
    // The first number stops before the blank, so skip(2) takes the blank and the 'x', and the
    // integer read passes over the next blank to 7.
    common::TextSource text("12.50 x 7; rest of line\r\nnext");
    BlockReader in(text);
    float real = 0;
    std::int16_t whole = 0;
    in.read(real);
    in.skip(2);
    in.read(whole);
    EXPECT_FLOAT_EQ(real, 12.5f);
    EXPECT_EQ(whole, 7);
    in.skip_line();
    EXPECT_EQ(in.get(), 'n');
    EXPECT_FALSE(in.ended());
    in.skip_line();
    EXPECT_TRUE(in.ended());
    // Skipping after the end must return at once and keep giving the end value.
    in.skip_line();
    in.skip(3);
    EXPECT_EQ(in.get(), common::CharSource::end);
}

TEST(BlockReader, NumberThatCannotBeReadKeepsTheField) {
    common::TextSource text(" -- x 70000 3000000000");
    BlockReader in(text);
    float real = 4.0f;
    in.read(real);
    EXPECT_FLOAT_EQ(real, 4.0f);
    // Reading goes on from the character that stopped the number.
    EXPECT_EQ(in.get(), '-');
    // What follows is too large for its field, 70000 for 16 bits and 3000000000 for 32, and is
    // held at the largest value instead of wrapping.
    in.skip(3);
    std::int16_t small = 0;
    std::int32_t large = 0;
    in.read(small);
    in.read(large);
    EXPECT_EQ(small, 32767);
    EXPECT_EQ(large, 2147483647);
}

struct FlagCase {
    const char* text;
    bool a;
    bool b;
    int next;  // the character after the list
};

TEST(BlockReader, FlagListsEndAtTheirColonLine) {
    // Unlisted letters such as 'Z' are passed over, and a flag on a last line without a line end
    // still counts.
    const FlagCase cases[] = {
        {"   : \nX", false, false, 'X'},
        {"  Alpha \n  Beta \n   : \nX", true, true, 'X'},
        {"  Beta \n\n  Zeta \n  :\r\nX", false, true, 'X'},
        // Without its ':' line the list runs on to the end of the file.
        {"  Alpha \n0 -- next record \n", true, false, common::CharSource::end},
        {"  Beta", false, true, common::CharSource::end},
        {"", false, false, common::CharSource::end},
    };
    for (const auto& c : cases) {
        common::TextSource text(c.text);
        BlockReader in(text);
        bool a = false;
        bool b = false;
        in.read_flags({{'A', &a}, {'B', &b}});
        EXPECT_EQ(a, c.a) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        // The whole ':' line must be consumed, its "\r\n" included.
        EXPECT_EQ(in.get(), c.next) << c.text;
    }
}

}  // namespace
}  // namespace warship
