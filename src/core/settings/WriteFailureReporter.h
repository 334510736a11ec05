#pragma once
#include <set>
#include <string>

#include "core/settings/WriteFailureSink.h"

class Dialogs;

// Tells the player about a file that could not be saved, once per file and
// cause, in an "Attention" box; the game goes on without that file.
class WriteFailureReporter final : public WriteFailureSink {
public:
    explicit WriteFailureReporter(Dialogs& dialogs) : dialogs_(dialogs) {}
    void WriteFailed(const std::string& path, const std::string& reason) override;
    void FileReplaced(const std::string& path, const std::string& keptAs, const std::string& why) override;
    static std::string ReplacedText(const std::string& path, const std::string& keptAs, const std::string& why);
    static std::string MessageText(const std::string& path, const std::string& reason);

private:
    Dialogs& dialogs_;
    std::set<std::string> reported_;
};
