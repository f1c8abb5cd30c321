// The cloud store as a folder (one file per key), so two machines that share the folder through
// any file-synchronisation tool share the values. Answers and outside changes are raised from
// Poll, on the main loop; nothing runs on other threads.
#pragma once
#include <filesystem>
#include <functional>
#include <map>

#include "engine/CloudStore.h"

namespace Engine {

class FolderCloudStore : public ICloudStore {
public:
    static constexpr const char* ChangeReason = "ServerChange";

    explicit FolderCloudStore(std::filesystem::path folder);
    ~FolderCloudStore() override;

    const std::filesystem::path& Folder() const { return _folder; }
    // Moves to another folder (the player chose one); the store must be initialised again.
    void SetFolder(std::filesystem::path folder);
    // Polls once per frame from the game loop until destroyed.
    void AttachToLoop();
    // Seconds of game time between scans of the folder for outside changes (default 1).
    void SetScanInterval(double seconds) { _scanInterval = seconds; }

    bool IsInitialized() const override { return _initialized; }
    void Initialize() override;
    std::optional<std::string> GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool Synchronize() override;
    void Poll() override;

private:
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const FileStamp&) const = default;
    };
    using Snapshot = std::map<std::string, FileStamp>;

    Snapshot Scan() const;
    void ScanForChanges();

    std::filesystem::path _folder;
    bool _initialized = false;
    bool _initializing = false;
    std::map<std::string, std::string> _staged;
    Snapshot _known;
    std::vector<std::function<void()>> _answers;
    double _scanInterval = 1.0;
    double _nextScan = 0.0;
    std::uint64_t _loopSubscription = 0;
};

} // namespace Engine
