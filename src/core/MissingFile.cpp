/*
 * Repeats an Open attempt until it answers true, with a message after each missing file.
 */
#include "core/MissingFile.h"

#include "core/RunCommand.h"
#include "platform/LauncherError.h"
#include "platform/Prompts.h"

void MissingFile::tell(Prompts& prompts) {
    prompts.message(Title, Text, PromptIcon::Information, PromptButtons::Ok);
}

void MissingFile::retryOpen(Prompts& prompts, const std::function<bool()>& attempt) {
    // Stays false when the attempt throws.
    bool done = false;
    while (!done)
        if (!tryStep([&] { done = attempt(); }, ErrorNumber::FileNotFound)) tell(prompts);
}
