// The development preference store: one plain file per key in a folder ("GameSave"), each
// written atomically, so a save can be read and edited by hand.
#pragma once
#include <filesystem>
#include <set>

#include "engine/Preferences.h"

namespace Engine {

class FilePreferenceBackend : public IPreferenceBackend {
public:
    // Creates the folder when needed.
    explicit FilePreferenceBackend(std::filesystem::path folder);

    bool IsOpen() const { return _open; }
    const std::filesystem::path& Folder() const { return _folder; }

    std::optional<std::string> Get(std::string_view key) override;
    // A file that exists but cannot be read is Damaged; it is renamed aside (".damaged")
    // before anything is written over it.
    PreferenceRead Read(std::string_view key, std::string& value) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    std::vector<std::string> Keys() override;

private:
    std::optional<std::filesystem::path> PathOf(std::string_view key) const;
    bool KeepDamagedFile(std::string_view key, const std::filesystem::path& path);

    std::filesystem::path _folder;
    bool _open = false;
    std::set<std::string, std::less<>> _damagedKeys;
};

} // namespace Engine
