/*
 * Compares a rendered frame with a stored PNG, allowing small differences per channel and a small
 * share of differing pixels. In update mode Matches overwrites the stored image and succeeds
 * without comparing. Otherwise it saves the frame to the output folder, loads the golden, and
 * checks the size before the pixels.
 */
#include "GoldenImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

std::filesystem::path GoldenFile(const std::string& name) {
    return std::filesystem::path(KORVANE_GOLDEN_DIR) / (name + ".png");
}

std::filesystem::path ActualFile(const std::string& name) {
    return std::filesystem::path(KORVANE_TEST_OUTPUT_DIR) / (name + ".actual.png");
}

} // namespace

// Only the exact value "1" turns updating on; unset, empty or "0" leaves the comparison running.
bool GoldenImage::Updating() {
    const char* v = std::getenv("KORVANE_UPDATE_GOLDENS");
    return v && std::string(v) == "1";
}

::testing::AssertionResult GoldenImage::Matches(const SDL_Surface* frame, const std::string& name) {
    if (!frame) return ::testing::AssertionFailure() << "no frame was read";
    // IMG_SavePNG takes a non-const surface, hence the cast.
    auto* writable = const_cast<SDL_Surface*>(frame);
    if (Updating()) {
        if (IMG_SavePNG(writable, GoldenFile(name).c_str()) != 0)
            return ::testing::AssertionFailure() << "could not write " << GoldenFile(name) << ": " << IMG_GetError();
        return ::testing::AssertionSuccess() << "golden written";
    }
    IMG_SavePNG(writable, ActualFile(name).c_str()); // kept for a look when a comparison fails
    SDL_Surface* loaded = IMG_Load(GoldenFile(name).c_str());
    if (!loaded)
        return ::testing::AssertionFailure() << "no golden image " << GoldenFile(name)
                                             << " (scripts/update-goldens.sh makes it); frame at " << ActualFile(name);
    // The loop below reads four bytes per pixel, so the golden is brought to RGBA32. The frame is
    // not converted and must arrive in that layout.
    SDL_Surface* golden = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (golden->w != frame->w || golden->h != frame->h) {
        // The message reads the golden's size, so it is built before the surface is freed.
        std::ostringstream os;
        os << name << ": golden is " << golden->w << "x" << golden->h << ", frame is " << frame->w << "x" << frame->h;
        SDL_FreeSurface(golden);
        return ::testing::AssertionFailure() << os.str();
    }
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < frame->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
        const auto* a = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
        const auto* b = static_cast<const Uint8*>(golden->pixels) + y * golden->pitch;
        for (int x = 0; x < frame->w * 4; x += 4) {
            int d = 0;
            // A pixel's difference is its largest channel difference, alpha included, so it counts
            // once however many channels are off.
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a[x + c]) - int(b[x + c])));
            worst = std::max(worst, d);
            if (d > ChannelTolerance) ++differing;
        }
    }
    SDL_FreeSurface(golden);
    const double share = static_cast<double>(differing) / (static_cast<double>(frame->w) * frame->h);
    if (share > PixelShareTolerance)
        return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ (largest difference "
                                             << worst << "); frame at " << ActualFile(name) << ", golden "
                                             << GoldenFile(name);
    return ::testing::AssertionSuccess();
}
