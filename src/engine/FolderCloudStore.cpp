/*
 * Keeps values from SetString in memory until Synchronize writes them, one file per key, and spots
 * outside changes by comparing snapshots of file size and write time. Initialize and Synchronize
 * do their file work at once but queue the answer, which Poll raises later. The store counts as
 * initialised only after that Poll, and Synchronize refuses before it.
 */
#include "engine/FolderCloudStore.h"

#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/GameLoop.h"
#include "engine/KeyFileName.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {

FolderCloudStore::FolderCloudStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

FolderCloudStore::~FolderCloudStore() {
    if (_loopSubscription) GameLoop::Instance().onUpdate.Unsubscribe(_loopSubscription);
}

void FolderCloudStore::AttachToLoop() {
    if (!_loopSubscription) _loopSubscription = GameLoop::Instance().onUpdate.Subscribe([this] { Poll(); });
}

void FolderCloudStore::SetFolder(std::filesystem::path folder) {
    _folder = std::move(folder);
    _initialized = false;
    _initializing = false;
    _staged.clear();
    _known.clear();
    // A queued answer from the old folder would otherwise mark the new one initialised without a
    // probe.
    _answers.clear();
}

void FolderCloudStore::Initialize() {
    if (_initialized || _initializing) return;
    _initializing = true;
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    // A probe write proves the folder usable (present and writable) before anyone relies on it.
    const auto probe = _folder / ".probe";
    const bool ok = std::filesystem::is_directory(_folder, ec) && AtomicFile::Write(probe, "probe");
    std::filesystem::remove(probe, ec);
    const std::string error = ok ? "" : "the cloud folder " + _folder.string() + " cannot be written";
    _answers.push_back([this, ok, error] {
        _initializing = false;
        _initialized = ok;
        // Files already present form the baseline, so the first scan does not report them as
        // changes.
        if (ok) _known = Scan();
        onInitialized.Raise(ok, error);
    });
}

std::optional<std::string> FolderCloudStore::GetString(std::string_view key) {
    if (auto it = _staged.find(std::string(key)); it != _staged.end()) return it->second;
    auto name = KeyFileName::Encode(key);
    return name ? AtomicFile::Read(_folder / *name) : std::nullopt;
}

void FolderCloudStore::SetString(std::string_view key, std::string_view value) { _staged[std::string(key)] = value; }

bool FolderCloudStore::Synchronize() {
    if (!_initialized) return false;
    bool ok = true;
    for (const auto& [key, value] : _staged) {
        auto name = KeyFileName::Encode(key);
        // ok stands last so that one failed key does not stop the rest: if the first of three
        // fails, the other two are still tried and the listener gets false.
        ok = name && AtomicFile::Write(_folder / *name, value) && ok;
    }
    _staged.clear();
    _known = Scan(); // our own writes are not changes from outside
    _answers.push_back([this, ok] { onSynchronized.Raise(ok); });
    return true;
}

void FolderCloudStore::Poll() {
    // The queue is emptied first because an answer may call Synchronize, which adds to _answers;
    // growing the vector during the loop would invalidate its iterators. The new answer waits for
    // the next Poll.
    auto answers = std::move(_answers);
    _answers.clear();
    for (auto& answer : answers) answer();
    if (_initialized && Time::time >= _nextScan) {
        _nextScan = Time::time + _scanInterval;
        ScanForChanges();
    }
}

FolderCloudStore::Snapshot FolderCloudStore::Scan() const {
    Snapshot snapshot;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        auto key = KeyFileName::Decode(entry.path().filename().string());
        if (!key) continue;
        snapshot[*key] = FileStamp{entry.file_size(ec), entry.last_write_time(ec)};
    }
    return snapshot;
}

// With a and b known, then a rewritten, b removed and c added, the list is a, c, b: removed keys
// come last and are not marked apart.
void FolderCloudStore::ScanForChanges() {
    Snapshot now = Scan();
    std::vector<std::string> changed;
    for (const auto& [key, stamp] : now)
        if (auto it = _known.find(key); it == _known.end() || !(it->second == stamp)) changed.push_back(key);
    for (const auto& [key, stamp] : _known)
        if (!now.count(key)) changed.push_back(key);
    // Stored before raising, since a listener may call Synchronize, which refreshes _known itself.
    _known = std::move(now);
    if (!changed.empty()) onChangedExternally.Raise(std::string(ChangeReason), changed);
}

} // namespace Engine
