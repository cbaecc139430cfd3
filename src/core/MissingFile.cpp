#include "core/MissingFile.h"

#include "platform/Prompts.h"

void MissingFile::tell(Prompts& prompts) {
    prompts.message(Title, Text, PromptIcon::Information, PromptButtons::Ok);
}
