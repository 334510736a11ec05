#pragma once
#include <string>
#include <string_view>

// Whole-file reads and crash-safe whole-file replacement for the profile files.
class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string error;  // why a read failed
    };

    // The largest file read; a profile file is a few kilobytes.
    static constexpr long long MaxBytes = 16LL * 1024 * 1024;

    // Reads a regular file of at most MaxBytes; anything else (a folder, a
    // pipe, a device, a larger file) fails with the reason, without waiting.
    static ReadResult Read(const std::string& path);

    // Writes the bytes to a new file in the same folder, flushes it to disk and
    // renames it over the old file, so a crash leaves the old or the new file,
    // never a mix. A read-only file is refused, never replaced. The new
    // file keeps the old one's permissions and, where allowed, its owner.
    // Temporary files of this kind left in the folder by a writer that died
    // are removed first.
    // Throws std::runtime_error with a reason a player can read.
    static void Replace(const std::string& path, std::string_view bytes);

    // Removes the temporary files that Replace left in the folder when its
    // process died (their names carry the writer's process id); the count.
    // Other programs' temporary files are left alone.
    static int RemoveStaleTemporaries(const std::string& folder);

    // What sets the temporary files of this program apart from other programs'.
    static constexpr const char* kTemporaryMark = ".tavlora-";
    // The temporary name Replace uses beside path for a process and a number:
    // ".<name>.tavlora-<pid>-<n>.tmp".
    static std::string TemporaryName(const std::string& path, long pid, unsigned number);

    // Writes the bytes to a file that must not exist yet, flushed to disk.
    // Throws std::runtime_error with a reason a player can read.
    static void CreateNew(const std::string& path, std::string_view bytes);

    // Removes a file; false with the reason when that fails.
    static bool Remove(const std::string& path, std::string& error);
};
