// The loaders the fuzzers and the replay driver feed with hostile bytes. Each one takes any
// bytes, must never crash, hang or trip a sanitizer, and aborts when one of the game's own
// promises breaks (a record that loads must write back to text that loads to the same record).
//
// Loaders that arrive later (enemy files, the resume record) add an entry to
// FuzzLoader::All() in FuzzLoader.cpp, a seed function, and a name in fuzz/CMakeLists.txt.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Fuzz {

struct FuzzLoader {
    std::string name;
    // Runs one input.
    std::function<void(std::string_view input)> run;
    // Inputs made from the game's own files (assets, freshly saved records): the seed corpus.
    std::function<std::vector<std::pair<std::string, std::string>>()> seeds;

    static const std::vector<FuzzLoader>& All();
    static const FuzzLoader* Find(std::string_view name);
    // Quiet logs, a private copy of the assets; once per process.
    static void Prepare();
};

// Stops the process with a message when a promise breaks: libFuzzer keeps the input.
[[noreturn]] void Broken(std::string_view what, std::string_view detail);

} // namespace Korvane::Fuzz
