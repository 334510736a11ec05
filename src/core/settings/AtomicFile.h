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

    static ReadResult Read(const std::string& path);

    // Writes the bytes to a new file in the same folder, flushes it to disk and
    // renames it over the old file, so a crash leaves the old or the new file,
    // never a mix. A read-only file is refused like on the old table.
    // Throws std::runtime_error with a reason a player can read.
    static void Replace(const std::string& path, std::string_view bytes);

    // Removes a file; false with the reason when that fails.
    static bool Remove(const std::string& path, std::string& error);
};
