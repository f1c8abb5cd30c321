// One libFuzzer target; KORVANE_FUZZ_LOADER names the loader it feeds (fuzz/CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzLoader.h"

// Runs one input per call; the setup and the name lookup happen only on the first. An unknown
// loader name aborts instead of letting inputs pass unrun.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Korvane::Fuzz::FuzzLoader;
    FuzzLoader::Prepare();
    static const FuzzLoader* loader = FuzzLoader::Find(KORVANE_FUZZ_LOADER);
    if (!loader) Korvane::Fuzz::Broken("no such loader", KORVANE_FUZZ_LOADER);
    loader->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
