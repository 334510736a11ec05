#include "core/settings/WriteFailureReporter.h"

#include "core/table/Dialogs.h"

void WriteFailureReporter::WriteFailed(const std::string& path, const std::string& reason)
{
    // A statistics update writes many times a hand; one box per file is enough.
    if (!reported_.insert(path).second) return;
    dialogs_.Inform(MessageText(path, reason), "Attention");
}

std::string WriteFailureReporter::MessageText(const std::string& path, const std::string& reason)
{
    return "Tavlora BlackJack could not save the file\n" + path + "\n\n" + reason +
           "\n\nThe game goes on, but changes to this file are not saved.";
}
