#include "engine/Assets.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace Engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("KORVANE_ASSETS"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(KORVANE_ASSET_DIR);
    }();
    return root;
}

} // namespace

const std::filesystem::path& Assets::Root() { return RootPath(); }

void Assets::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& Assets::FindRootBesideProgram(const char* argv0) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("KORVANE_ASSETS"); env && *env) return Root();
    std::error_code ec;
    // /proc/self/exe names the program even when it was started through $PATH or a link.
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) program = fs::absolute(argv0, ec);
    if (program.empty()) return Root();
    const fs::path installed = (program.parent_path() / InstalledRoot).lexically_normal();
    if (fs::is_directory(installed / "Localization", ec)) SetRoot(installed);
    return Root();
}

bool Assets::IsSafeAssetPath(std::string_view assetPath) {
    // Asset paths are relative and stay inside the assets folder.
    if (assetPath.empty() || assetPath.front() == '/' || assetPath.find('\\') != std::string_view::npos)
        return false;
    for (const auto& part : std::filesystem::path(assetPath))
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view assetPath,
                                                     std::initializer_list<std::string_view> extensions) {
    if (!IsSafeAssetPath(assetPath)) return std::nullopt;
    for (std::string_view ext : extensions) {
        std::filesystem::path file = Root() / (std::string(assetPath) + std::string(ext));
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

bool Assets::Exists(std::string_view assetPath, std::initializer_list<std::string_view> extensions) {
    return Resolve(assetPath, extensions).has_value();
}

std::optional<std::string> Assets::ReadFile(const std::filesystem::path& file) {
    // Read straight into the string, the whole file at once where its size is known (a stream
    // reads it in small pieces and copies it twice); a file that gives no size is read to its end.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    std::string text(sized ? static_cast<size_t>(info.st_size) + 1 : 4096, '\0'); // +1: the end shows at once
    size_t size = 0;
    for (;;) {
        if (size == text.size()) text.resize(text.size() * 2);
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // the end, or a fault: what was read is the text, as a stream gives it
        size += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(size);
    return text;
}

std::optional<std::string> Assets::LoadText(std::string_view assetPath,
                                            std::initializer_list<std::string_view> extensions) {
    auto file = Resolve(assetPath, extensions);
    if (!file) {
        std::string tried;
        for (std::string_view ext : extensions) {
            if (!tried.empty()) tried += ", ";
            tried += (Root() / (std::string(assetPath) + std::string(ext))).string();
        }
        Log::Error("Asset not found: " + std::string(assetPath) + " (looked for " + tried + ")");
        return std::nullopt;
    }
    auto text = ReadFile(*file);
    if (!text) Log::Error("Asset could not be read: " + file->string());
    return text;
}

} // namespace Engine
