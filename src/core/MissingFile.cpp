/*
 * Repeats an Open command's attempt until it answers true or fails for a reason other than a
 * missing file.
 */
#include "core/MissingFile.h"

#include "platform/LauncherError.h"
#include "platform/Prompts.h"

void MissingFile::tell(Prompts& prompts) {
    prompts.message(Title, Text, PromptIcon::Information, PromptButtons::Ok);
}

void MissingFile::retryOpen(Prompts& prompts, const std::function<bool()>& attempt) {
    for (;;) {
        try {
            if (attempt()) return;
        } catch (const LauncherError& error) {
            // The bare throw passes the caught error on unchanged, a cancellation included.
            if (error.number != ErrorNumber::FileNotFound) throw;
            tell(prompts);
        }
    }
}
