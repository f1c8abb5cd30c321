// Whole-file reads and crash-safe writes (temporary file, flush to disk, rename over the old one).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    // The old content or the new one survives any crash; never a mix. False (logged) on an error.
    static bool Write(const std::filesystem::path& path, std::string_view content);
    // None when the file does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Makes a rename or removal in `folder` durable.
    static bool SyncFolder(const std::filesystem::path& folder);
    static constexpr std::string_view TempSuffix = ".tmp";
};

} // namespace Engine
