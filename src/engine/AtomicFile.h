// Whole-file reads and crash-safe writes (temporary file, flush to disk, rename over the old one).
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    // The old content or the new one survives any crash; never a mix. False (logged) on an error.
    static bool Write(const std::filesystem::path& path, std::string_view content);
    // Larger than any record or key file the game writes.
    static constexpr size_t MaxReadSize = 16u << 20;
    // None when the file does not exist, cannot be read, is not a regular file (a FIFO would
    // block) or is larger than `maxSize`.
    static std::optional<std::string> Read(const std::filesystem::path& path, size_t maxSize = MaxReadSize);
    // Makes a rename or removal in `folder` durable.
    static bool SyncFolder(const std::filesystem::path& folder);
    static constexpr std::string_view TempSuffix = ".tmp";
};

} // namespace Engine
