// Block names shown by other screens: the five base kinds by their text keys, every other kind "-".
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Localization.h"
#include "puzzle/PuzzleBlockUtil.h"

namespace {

using Korvane::PuzzleBlockType;
using Korvane::PuzzleBlockUtil;

// Compares the name GetBlockName returns for a kind with the text the localization table holds for
// that kind's key. Each row pairs a kind with its key, and a null key sends the row to the dash
// check instead. The expected text is looked up at run time, so rewording a block's name does not
// break the test.
TEST(BlockNameTest, BaseKindsReadTheirKeysOtherKindsAreADash) {
    struct Case {
        PuzzleBlockType type;
        const char* key; // nullptr: no name
    };
    const Case cases[] = {
        {PuzzleBlockType::Attack1, "Item/Block/Attack1"}, {PuzzleBlockType::Attack2, "Item/Block/Attack2"},
        {PuzzleBlockType::Shield, "Item/Block/Shield"},   {PuzzleBlockType::Pickax, "Item/Block/Pickax"},
        {PuzzleBlockType::Grape, "Item/Block/Grape"},     {PuzzleBlockType::None, nullptr},
        {PuzzleBlockType::Item, nullptr},                 {PuzzleBlockType::Stone, nullptr},
        {PuzzleBlockType::All, nullptr},                  {PuzzleBlockType::COUNT, nullptr},
    };
    for (const Case& c : cases) {
        const int value = static_cast<int>(c.type);
        const std::string name = PuzzleBlockUtil::GetBlockName(c.type);
        if (!c.key) {
            EXPECT_EQ(name, "-") << value;
            continue;
        }
        const auto text = Engine::Localization::Find(c.key);
        // Stops the test here, since the next line would read an empty optional.
        ASSERT_TRUE(text.has_value()) << c.key << " is missing from the item texts";
        EXPECT_EQ(name, *text) << value;
        // Fails if the text shown is still the raw key.
        EXPECT_NE(name, c.key) << value;
    }
}

TEST(BlockNameTest, KindsOutsideTheEnumAreADash) {
    for (int value : {-7, 9, 100}) EXPECT_EQ(PuzzleBlockUtil::GetBlockName(static_cast<PuzzleBlockType>(value)), "-");
}

} // namespace
