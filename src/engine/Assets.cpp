#include "engine/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
