// The crash reporter: a user id and custom keys, and a report file written when the program
// ends through std::terminate. Its dependency check answers on the main loop.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing };

class CrashReporter {
public:
    static CrashReporter& Instance();

    // Answers on the next frame with `scriptedStatus` (tests set it to a failure).
    void CheckDependencies(std::function<void(DependencyStatus)> answer);
    // Arms the report: from now on a terminate writes `<folder>/crash-<time>.txt`.
    void Start(std::filesystem::path reportFolder);

    void SetUserId(std::string userId) { _userId = std::move(userId); }
    void SetCustomKey(const std::string& key, std::string value) { _keys[key] = std::move(value); }
    const std::string& UserId() const { return _userId; }
    const std::map<std::string, std::string>& CustomKeys() const { return _keys; }

    // Writes a report now and returns its path (empty when there is no folder or it failed).
    std::filesystem::path WriteReport(const std::string& reason) const;

    DependencyStatus scriptedStatus = DependencyStatus::Available;
    void Reset();

private:
    std::filesystem::path _folder;
    std::string _userId;
    std::map<std::string, std::string> _keys;
};

const char* ToString(DependencyStatus status);

} // namespace Engine
