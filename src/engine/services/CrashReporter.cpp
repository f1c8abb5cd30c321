/*
 * Writes a text report when the program terminates. Start sets the folder and installs
 * OnTerminate, which works out a reason, passes it to WriteReport and then hands over to the
 * handler that was there before. The user id and keys are read when the report is written, so it
 * shows their latest values.
 */
#include "engine/services/CrashReporter.h"

#include <chrono>
#include <exception>
#include <fstream>

#include "engine/MainThreadQueue.h"

namespace Engine {

namespace {

std::terminate_handler previousHandler = nullptr;

[[noreturn]] void OnTerminate() {
    std::string reason = "terminate";
    // Rethrowing is how the exception's type and text are reached. Without a current exception the
    // reason stays "terminate".
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            reason = std::string("uncaught exception: ") + ex.what();
        } catch (...) {
            reason = "uncaught exception";
        }
    }
    CrashReporter::Instance().WriteReport(reason);
    if (previousHandler) previousHandler();
    // A terminate handler must not return, so this covers a previous handler that is absent or
    // comes back.
    std::abort();
}

} // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    }
    return "Unknown";
}

CrashReporter& CrashReporter::Instance() {
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    // Copied now, so changing scriptedStatus later does not alter an answer already queued.
    DependencyStatus status = scriptedStatus;
    MainThreadQueue::Post([answer = std::move(answer), status] { answer(status); });
}

void CrashReporter::Start(std::filesystem::path reportFolder) {
    _folder = std::move(reportFolder);
    // Installed once: a second set_terminate would return OnTerminate itself, which would then
    // call itself without end.
    if (!previousHandler) previousHandler = std::set_terminate(OnTerminate);
}

std::filesystem::path CrashReporter::WriteReport(const std::string& reason) const {
    if (_folder.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    auto path = _folder / ("crash-" + std::to_string(stamp) + ".txt");
    std::ofstream out(path);
    if (!out) return {};
    out << "reason: " << reason << "\nuser: " << _userId << '\n';
    for (const auto& [key, value] : _keys) out << key << ": " << value << '\n';
    return out ? path : std::filesystem::path{};
}

// The terminate handler stays installed, but with the folder empty WriteReport writes nothing.
void CrashReporter::Reset() {
    scriptedStatus = DependencyStatus::Available;
    _userId.clear();
    _keys.clear();
    _folder.clear();
}

} // namespace Engine
