// Compares a frame with its golden PNG in tests/golden, allowing a small difference; with
// KORVANE_UPDATE_GOLDENS=1 it writes the frame as the new golden instead.
#pragma once
#include <gtest/gtest.h>

#include <string>

struct SDL_Surface;

class GoldenImage {
public:
    // Largest difference of one channel that still counts as the same pixel, and the share of
    // pixels allowed beyond it.
    static constexpr int ChannelTolerance = 3;
    static constexpr double PixelShareTolerance = 0.001;

    static ::testing::AssertionResult Matches(const SDL_Surface* frame, const std::string& name);
    static bool Updating();
};
