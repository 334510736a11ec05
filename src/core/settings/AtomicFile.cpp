#include "core/settings/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

std::string reasonFor(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    case EACCES:
    case EPERM: return "You have no permission for it (access denied).";
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EROFS: return "The disk (file system) is mounted read-only.";
    case EISDIR: return "It is a folder, not a file.";
    case ENXIO:
    case ENODEV: return "It is a device or pipe, not a file.";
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
    // No wait on a pipe or a device: the kind of file is checked right after.
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.status = ReadStatus::Failed;
        r.error = reasonFor(errno);
        return r;
    }
    Fd f(fd);
    struct stat st {};
    auto failed = [&](std::string why) {
        r.status = ReadStatus::Failed;
        r.error = std::move(why);
        r.bytes.clear();
        return r;
    };
    if (::fstat(fd, &st) != 0)
        return failed(reasonFor(errno));
    if (S_ISDIR(st.st_mode))
        return failed("It is a folder, not a file.");
    if (!S_ISREG(st.st_mode))
        return failed("It is not a regular file (it is a pipe, a device or a socket).");
    const std::string tooLarge = "It is larger than " + std::to_string(MaxBytes / (1024 * 1024)) + " MB.";
    if (st.st_size > MaxBytes)
        return failed(tooLarge);
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (st.st_size > 0) r.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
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
        // A file that grows while it is read is held to the same bound.
        if (r.bytes.size() > static_cast<std::size_t>(MaxBytes))
            return failed(tooLarge);
    }
    r.status = ReadStatus::Ok;
    return r;
}

void AtomicFile::Replace(const std::string& givenPath, std::string_view bytes)
{
    if (givenPath.empty())
        throw std::runtime_error("No file name was given.");
    const std::string path = resolveLink(givenPath);

    // A read-only mount refuses for its own reason, whatever the permissions say.
    struct statvfs mount {};
    if (::statvfs(folderOf(path).c_str(), &mount) == 0 && (mount.f_flag & ST_RDONLY) != 0)
        fail(EROFS);

    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    bool existed = false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            throw std::runtime_error("It is not a regular file.");
        // The read-only mark holds even for an administrator, as it did on Windows.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            throw std::runtime_error("The file is read-only.");
        if (::access(path.c_str(), W_OK) != 0)
            fail(errno);
        mode = st.st_mode & 07777;
        owner = st.st_uid;
        group = st.st_gid;
        existed = true;
    } else if (errno != ENOENT) {
        fail(errno);
    }

    // A hidden name beside the file: the rename stays inside one file system.
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(path);
    RemoveStaleTemporaries(folder);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryName(path, ::getpid(), counter.fetch_add(1));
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
    if (existed) {
        // Only an administrator may give a file away; elsewhere the group is
        // kept where the user belongs to it, and a refusal is no failure.
        if (::fchown(fd, owner, group) != 0) {
            int ignored = ::fchown(fd, static_cast<uid_t>(-1), group);
            (void)ignored;
        }
        if (::fchmod(fd, mode) != 0)
            abandon(errno);
    }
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

std::string AtomicFile::TemporaryName(const std::string& path, long pid, unsigned number)
{
    return folderOf(path) + "/." + nameOf(path) + kTemporaryMark + std::to_string(pid) + "-" + std::to_string(number) + ".tmp";
}

namespace {

bool allDigits(std::string_view s)
{
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool endsWithNoCase(std::string_view s, std::string_view end)
{
    if (s.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char a = s[s.size() - end.size() + i], b = end[i];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
        if (a != b) return false;
    }
    return true;
}

// Files whose temporaries the first release named ".<name>.<pid>.<n>.tmp",
// a pattern other programs use too.
bool oursByName(std::string_view name)
{
    if (name.size() == 7 && endsWithNoCase(name, "TVL.DAT")) return true;
    for (std::string_view ext : {".GAM", ".TVR", ".TVK", ".TVB"})
        if (name.size() > ext.size() && endsWithNoCase(name, ext)) return true;
    return false;
}

// The writer's process id from a temporary name of ours; 0 for other names.
long writerOf(std::string_view name)
{
    if (name.size() < 8 || name.front() != '.' || !name.ends_with(".tmp")) return 0;
    name.remove_suffix(4);
    // ".<name>.tavlora-<pid>-<n>"
    const std::string_view mark = AtomicFile::kTemporaryMark;
    if (auto at = name.rfind(mark); at != std::string_view::npos && at > 1) {
        std::string_view rest = name.substr(at + mark.size());
        auto dash = rest.find('-');
        if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1))) return 0;
        return std::stol(std::string(rest.substr(0, dash)));
    }
    // ".<name>.<pid>.<n>" of one of our files.
    auto dot = name.rfind('.');
    if (dot == std::string_view::npos || !allDigits(name.substr(dot + 1))) return 0;
    name = name.substr(0, dot);
    dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !allDigits(name.substr(dot + 1))) return 0;
    if (!oursByName(name.substr(1, dot - 1))) return 0;
    return std::stol(std::string(name.substr(dot + 1)));
}

bool processAlive(long pid)
{
    // A process of another user still counts as alive.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

int AtomicFile::RemoveStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    const long self = ::getpid();
    while (dirent* e = ::readdir(dir)) {
        long pid = writerOf(e->d_name);
        if (pid <= 0 || pid == self || processAlive(pid)) continue;
        std::string path = folder + "/" + e->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

void AtomicFile::CreateNew(const std::string& path, std::string_view bytes)
{
    int fd;
    do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EEXIST) throw std::runtime_error("A file of that name is there already.");
        fail(errno);
    }
    Fd f(fd);
    auto abandon = [&](int err) {
        ::close(f.release());
        ::unlink(path.c_str());
        fail(err);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) abandon(errno);
    if (::close(f.release()) != 0) {
        int err = errno;
        ::unlink(path.c_str());
        fail(err);
    }
}

bool AtomicFile::Remove(const std::string& path, std::string& error)
{
    if (::unlink(path.c_str()) == 0) return true;
    error = reasonFor(errno);
    return false;
}
