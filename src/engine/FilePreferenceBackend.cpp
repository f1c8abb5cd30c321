#include "engine/FilePreferenceBackend.h"

#include <algorithm>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/KeyFileName.h"
#include "engine/Log.h"

namespace Engine {

FilePreferenceBackend::FilePreferenceBackend(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    _open = std::filesystem::is_directory(_folder, ec);
    if (!_open) Log::Error("cannot use the save folder " + _folder.string() + ": " + ec.message());
}

std::optional<std::filesystem::path> FilePreferenceBackend::PathOf(std::string_view key) const {
    auto name = KeyFileName::Encode(key);
    if (!name) {
        Log::Error("a save key is empty or too long for a file name");
        return std::nullopt;
    }
    return _folder / *name;
}

std::optional<std::string> FilePreferenceBackend::Get(std::string_view key) {
    auto path = PathOf(key);
    return path ? AtomicFile::Read(*path) : std::nullopt;
}

bool FilePreferenceBackend::Set(std::string_view key, std::string_view value) {
    auto path = PathOf(key);
    return _open && path && AtomicFile::Write(*path, value);
}

bool FilePreferenceBackend::Delete(std::string_view key) {
    auto path = PathOf(key);
    std::error_code ec;
    if (!path || !std::filesystem::remove(*path, ec)) return false;
    return AtomicFile::SyncFolder(_folder);
}

std::vector<std::string> FilePreferenceBackend::Keys() {
    std::vector<std::string> keys;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec))
        if (entry.is_regular_file(ec))
            if (auto key = KeyFileName::Decode(entry.path().filename().string())) keys.push_back(*key);
    std::sort(keys.begin(), keys.end()); // the folder's own order is arbitrary
    return keys;
}

} // namespace Engine
