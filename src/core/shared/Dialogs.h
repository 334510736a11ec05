#pragma once
#include <string>

// Modal message boxes. Titles and texts come from the callers verbatim.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Question icon, Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
    // Information icon, OK.
    virtual void Inform(const std::string& text, const std::string& title) = 0;
    // Critical icon, OK.
    virtual void Critical(const std::string& text, const std::string& title) = 0;
};
