// Replays inputs through one loader without the fuzzer, so every corpus file and every found
// problem stays a regression test of the normal build:
//   korvane_fuzz_replay LOADER FILE_OR_FOLDER...   runs each file (folders: every file in them)
//   korvane_fuzz_replay LOADER --seeds             runs the seeds made from the game's own files
//   korvane_fuzz_replay LOADER --write-seeds DIR   writes those seeds as a corpus
// A crash, a hang caught by the test's timeout or a broken promise fails; refused input does not.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzLoader.h"
#include "engine/AtomicFile.h"

namespace {

using Korvane::Fuzz::FuzzLoader;

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
            if (entry.is_regular_file(ec) && entry.path().filename() != "README.md") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else if (std::filesystem::exists(path, ec)) {
        files.push_back(path);
    }
    // A folder git holds nothing in yet (no finding so far) does not exist in a fresh clone: no inputs.
    return files;
}

int Usage() {
    std::fprintf(stderr, "usage: korvane_fuzz_replay LOADER (FILE_OR_FOLDER... | --seeds | --write-seeds DIR)\nloaders:");
    for (const FuzzLoader& loader : FuzzLoader::All()) std::fprintf(stderr, " %s", loader.name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const FuzzLoader* loader = FuzzLoader::Find(argv[1]);
    if (!loader) return Usage();
    FuzzLoader::Prepare();
    const std::string first = argv[2];
    if (first == "--write-seeds" || first == "--seeds") {
        if (first == "--write-seeds" && argc < 4) return Usage();
        int count = 0;
        for (const auto& [name, input] : loader->seeds()) {
            if (first == "--seeds") loader->run(input);
            else if (!Engine::AtomicFile::Write(std::filesystem::path(argv[3]) / name, input)) return 1;
            ++count;
        }
        std::printf("%s: %d seeds %s\n", loader->name.c_str(), count, first == "--seeds" ? "replayed" : "written");
        return count > 0 ? 0 : 1;
    }
    int count = 0;
    for (int i = 2; i < argc; ++i)
        for (const auto& file : FilesIn(argv[i])) {
            const auto input = Engine::AtomicFile::Read(file);
            if (!input) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 1;
            }
            loader->run(*input);
            ++count;
        }
    std::printf("%s: %d inputs replayed\n", loader->name.c_str(), count);
    return 0;
}
