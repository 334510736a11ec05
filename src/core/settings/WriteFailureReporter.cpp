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

void WriteFailureReporter::FileReplaced(const std::string& path, const std::string& keptAs, const std::string& why)
{
    dialogs_.Inform(ReplacedText(path, keptAs, why), "Attention");
}

std::string WriteFailureReporter::ReplacedText(const std::string& path, const std::string& keptAs, const std::string& why)
{
    return "The file\n" + ProfileText::Shorten(path, 120) + "\ncould not be read: " + ProfileText::Shorten(why, 200) +
           "\n\nIt is replaced by a new file that keeps this change and the ones after it. The old file is kept as\n" +
           ProfileText::Shorten(keptAs, 120);
}
