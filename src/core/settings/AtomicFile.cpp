#include "core/settings/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string reasonFor(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    case EACCES:
    case EPERM: return "Permission denied.";
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EROFS: return "The disk is read-only.";
    default: return std::string(std::strerror(err)) + ".";
    }
}

[[noreturn]] void fail(int err) { throw std::runtime_error(reasonFor(err)); }

std::string folderOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes through a symbolic link to the file it names, as an in-place write would.
std::string resolveLink(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char buf[PATH_MAX];
    if (::realpath(path.c_str(), buf) == nullptr)
        return path;
    return buf;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { int f = fd_; fd_ = -1; return f; }
private:
    int fd_;
};

} // namespace

AtomicFile::ReadResult AtomicFile::Read(const std::string& path)
{
    ReadResult r;
    if (path.empty()) return r;
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.status = ReadStatus::Failed;
        r.error = reasonFor(errno);
        return r;
    }
    Fd f(fd);
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            r.status = ReadStatus::Failed;
            r.error = "It is a folder, not a file.";
            return r;
        }
        if (st.st_size > 0) r.bytes.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = ReadStatus::Failed;
            r.error = reasonFor(errno);
            r.bytes.clear();
            return r;
        }
        r.bytes.append(buf, static_cast<std::size_t>(n));
    }
    r.status = ReadStatus::Ok;
    return r;
}

void AtomicFile::Replace(const std::string& givenPath, std::string_view bytes)
{
    if (givenPath.empty())
        throw std::runtime_error("No file name was given.");
    const std::string path = resolveLink(givenPath);

    mode_t mode = 0;
    bool existed = false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            throw std::runtime_error("It is not a regular file.");
        // The read-only mark holds even for an administrator, as it did on Windows.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
            throw std::runtime_error("The file is read-only.");
        mode = st.st_mode & 07777;
        existed = true;
    } else if (errno != ENOENT) {
        fail(errno);
    }

    // A hidden name beside the file: the rename stays inside one file system.
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(path);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/." + nameOf(path) + "." + std::to_string(::getpid()) + "." +
               std::to_string(counter.fetch_add(1)) + ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            fail(errno);
    }
    if (fd < 0)
        throw std::runtime_error("No temporary file could be made beside it.");

    Fd f(fd);
    auto abandon = [&](int err) {
        ::close(f.release());
        ::unlink(temp.c_str());
        fail(err);
    };
    if (existed && ::fchmod(fd, mode) != 0)
        abandon(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        abandon(errno);
    if (::close(f.release()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        fail(err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        fail(err);
    }
    // The new name must reach the disk too; a folder that refuses the flush
    // still holds the new file, so that is not a failure of the write.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool AtomicFile::Remove(const std::string& path, std::string& error)
{
    if (::unlink(path.c_str()) == 0) return true;
    error = reasonFor(errno);
    return false;
}
