/*
 * Stores each preference as one file in a folder: KeyFileName turns the key into a file name,
 * AtomicFile reads and writes the content. Read records in _damagedKeys the keys whose file is
 * there but cannot be read; Set and Delete then go through KeepDamagedFile, which renames such a
 * file before they touch its path. A file is set aside only once Read, or Get through it, has met
 * the damage.
 */
#include "engine/FilePreferenceBackend.h"

#include <algorithm>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/KeyFileName.h"
#include "engine/Log.h"

namespace Engine {

FilePreferenceBackend::FilePreferenceBackend(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::error_code created, checked;
    std::filesystem::create_directories(_folder, created);
    // The check decides, not the creation: create_directories returns false without an error for a
    // folder that already exists.
    _open = std::filesystem::is_directory(_folder, checked);
    if (!_open) {
        // The creation's error says why; with none, something that is not a folder is in the way.
        const std::string why = created ? created.message() : checked ? checked.message() : "it is not a folder";
        Log::Error("cannot use the save folder " + _folder.string() + ": " + why);
    }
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
    std::string value;
    if (Read(key, value) != PreferenceRead::Value) return std::nullopt;
    return value;
}

PreferenceRead FilePreferenceBackend::Read(std::string_view key, std::string& value) {
    auto path = PathOf(key);
    if (!path) return PreferenceRead::Absent;
    if (auto text = AtomicFile::Read(*path)) {
        value = std::move(*text);
        return PreferenceRead::Value;
    }
    std::error_code ec;
    // Absent needs a clear answer that nothing is there. When the lookup itself fails, ec is set
    // and the key counts as Damaged, so a stored value is not mistaken for a missing one.
    if (!std::filesystem::exists(*path, ec) && !ec) return PreferenceRead::Absent;
    Log::Error("the save file " + path->string() + " exists but cannot be read");
    _damagedKeys.emplace(key);
    return PreferenceRead::Damaged;
}

bool FilePreferenceBackend::KeepDamagedFile(std::string_view key, const std::filesystem::path& path) {
    auto it = _damagedKeys.find(key);
    if (it == _damagedKeys.end()) return false;
    // An older damaged copy may hold what this one lacks: each gets a name of its own.
    std::filesystem::path aside = path;
    aside += ".damaged";
    std::error_code ec;
    // With ".damaged" and ".damaged2" taken, the loop stops at ".damaged3". symlink_status does
    // not follow links, so a dangling link also counts as a taken name.
    for (int n = 2; n < 10000 && std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found; ++n) {
        aside = path;
        aside += ".damaged" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, ec);
    _damagedKeys.erase(it);
    if (ec) return false;
    Log::Warning("the unreadable save file is kept as " + aside.string());
    return true;
}

bool FilePreferenceBackend::Set(std::string_view key, std::string_view value) {
    auto path = PathOf(key);
    if (!_open || !path) return false;
    KeepDamagedFile(key, *path);
    return AtomicFile::Write(*path, value);
}

bool FilePreferenceBackend::Delete(std::string_view key) {
    auto path = PathOf(key);
    std::error_code ec;
    if (!path) return false;
    const bool keptAside = KeepDamagedFile(key, *path);
    // After a rename aside, remove finds no file and returns false, yet the key is gone: keptAside
    // makes that count as deleted.
    if (!std::filesystem::remove(*path, ec) && !keptAside) return false;
    return AtomicFile::SyncFolder(_folder);
}

std::vector<std::string> FilePreferenceBackend::Keys() {
    std::vector<std::string> keys;
    std::error_code ec;
    // A folder that cannot be opened gives an end iterator, hence an empty list rather than an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec))
        if (entry.is_regular_file(ec))
            if (auto key = KeyFileName::Decode(entry.path().filename().string())) keys.push_back(*key);
    std::sort(keys.begin(), keys.end()); // the folder's own order is arbitrary
    return keys;
}

} // namespace Engine
