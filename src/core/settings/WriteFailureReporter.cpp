#include "core/settings/WriteFailureReporter.h"

#include "core/settings/ProfileText.h"
#include "core/shared/Dialogs.h"

void WriteFailureReporter::WriteFailed(const std::string& path, const std::string& reason)
{
    // A statistics update writes many times a hand; one box per file and
    // cause is enough, but a new cause on the same file is news.
    if (!reported_.insert(path + '\n' + reason).second) return;
    dialogs_.Inform(MessageText(path, reason), "Attention");
}

std::string WriteFailureReporter::MessageText(const std::string& path, const std::string& reason)
{
    return "Tavlora BlackJack could not save the file\n" + ProfileText::Shorten(path, 120) + "\n\n" +
           ProfileText::Shorten(reason, 200) +
           "\n\nThe game goes on, but changes to this file are not saved.";
}
