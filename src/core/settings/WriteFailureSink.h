#pragma once
#include <string>

// Where a failed profile write is reported.
class WriteFailureSink {
public:
    virtual ~WriteFailureSink() = default;
    virtual void WriteFailed(const std::string& path, const std::string& reason) = 0;
    // A file that could not be read (why) was replaced by a new one; its old
    // bytes are kept under keptAs.
    virtual void FileReplaced(const std::string& path, const std::string& keptAs, const std::string& why)
    {
        (void)path, (void)keptAs, (void)why;
    }
};
