// What a typed seed may be: the whole text digits, at most the largest seed; every refusal names
// its rule. A seed shown by the game always reads back as itself.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/SeedText.h"

using Engine::SeedText;
using Problem = SeedText::Problem;

TEST(SeedText, TypedTextIsAcceptedOnlyWhenItIsAWholeSeed) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> seed;
        Problem problem;
    };
    const Case cases[] = {
        {"0", 0u, Problem::None},
        {"123456789", 123456789u, Problem::None},
        {"  42 ", 42u, Problem::None},                   // pasted with spaces round it
        {"007", 7u, Problem::None},                      // leading zeros are the same seed
        {"18446744073709551615", SeedText::MaxSeed, Problem::None},
        {"18446744073709551616", std::nullopt, Problem::TooLarge},
        {"99999999999999999999999", std::nullopt, Problem::TooLarge},
        {"", std::nullopt, Problem::Empty},
        {"   ", std::nullopt, Problem::Empty},
        {"-5", std::nullopt, Problem::NotDigits},
        {"+5", std::nullopt, Problem::NotDigits},
        {"12 34", std::nullopt, Problem::NotDigits},
        {"1e9", std::nullopt, Problem::NotDigits},
        {"0x1F", std::nullopt, Problem::NotDigits},
        {"１２", std::nullopt, Problem::NotDigits},           // full-width digits
        {"12\n", std::nullopt, Problem::NotDigits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SeedText::Parsed parsed = SeedText::Parse(c.text);
        EXPECT_EQ(parsed.seed, c.seed);
        EXPECT_EQ(parsed.problem, c.problem);
    }
}

TEST(SeedText, AClockSeedIsShortAndReadsBackAsItself) {
    Engine::Random::SetGivenSeed(std::nullopt);
    const std::uint64_t seed = Engine::Random::ExpeditionSeed();
    EXPECT_LT(seed, Engine::Random::ClockExpeditionSeeds) << "nine digits at most, to read and type";
    EXPECT_EQ(SeedText::Parse(SeedText::Format(seed)).seed, seed);
    Engine::Random::SetGivenSeed(SeedText::MaxSeed);
    EXPECT_EQ(Engine::Random::ExpeditionSeed(), SeedText::MaxSeed) << "a given seed is kept whole";
    EXPECT_EQ(SeedText::Parse(SeedText::Format(SeedText::MaxSeed)).seed, SeedText::MaxSeed);
    Engine::Random::SetGivenSeed(std::nullopt);
}
