/*
 * Replaces files whole and reads them back under a size limit. Write fills a temporary file,
 * flushes it, renames it over the target and then flushes the folder, so a failure before the
 * rename leaves the old file as it was.
 */
#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace Engine {
namespace {

// Reads errno, so call it before anything else can change it.
bool Fail(const std::filesystem::path& path, const char* what) {
    Log::Error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
    return false;
}

// One write may take only part: of 10 bytes it may take 6, and the next round offers the other 4.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::path temp = path;
    temp += TempSuffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(temp, "cannot create");
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Closing may overwrite errno, which the log message needs.
    const int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        errno = savedErrno;
        ::unlink(temp.c_str());
        return Fail(temp, "cannot write");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return Fail(path, "cannot replace");
    }
    // Makes the rename itself last. A false from here comes after the swap: the path already holds
    // the new content.
    return SyncFolder(path.parent_path());
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, size_t maxSize) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes; only regular
    // files are read, and the flag changes nothing for them.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info{};
    std::optional<std::string> text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= maxSize) {
        std::string content;
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // Only a clean end of file hands over the text; a read error or too much data
                // gives nothing, not a part.
                if (n == 0) text = std::move(content);
                break;
            }
            content.append(buffer, static_cast<size_t>(n));
            if (content.size() > maxSize) break; // grew while read
        }
    } else if (S_ISREG(info.st_mode)) {
        Log::Error("the file " + path.string() + " is larger than any the game writes; not read");
    }
    ::close(fd);
    return text;
}

bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(folder, "cannot open folder");
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok || Fail(folder, "cannot sync folder");
}

} // namespace Engine
