#pragma once
#include <string>

// Where a failed profile write is reported.
class WriteFailureSink {
public:
    virtual ~WriteFailureSink() = default;
    virtual void WriteFailed(const std::string& path, const std::string& reason) = 0;
};
