// Open Chat File on any file, Save Chat File of what it read, and Open again: the same lists.
#include "FuzzSupport.h"
#include "chatlab/ChatLab.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Context& c = Fuzz::context();
    const QString input = c.writeFile(QStringLiteral("input"), Fuzz::bytes(data, size));

    ChatLab first(c.context);
    c.prompts.reset(input);
    first.openChatFile();
    // Only an error box counts here; other boxes are allowed for arbitrary input, unlike in the
    // second reading below.
    Fuzz::check(!c.prompts.errorShown(), "Open Chat File failed", c.prompts.errorText());
    const ChatFile::Entries read = first.entries();
    // Checks both lists for entries that would not survive a save: an empty one, or one that
    // starts with * or #, such as "*kill", which is a section line in a chat file.
    for (const QStringList* list : {&read.kill, &read.death})
        for (const QString& entry : *list)
            Fuzz::check(!entry.isEmpty() && entry.front() != u'*' && entry.front() != u'#',
                        "an entry that the file cannot hold", entry);

    const QString saved = c.path(QStringLiteral("saved"));
    c.prompts.reset(saved);
    first.saveChatFile();
    Fuzz::check(!c.prompts.errorShown(), "Save Chat File failed", c.prompts.errorText());
    // The expected bytes are the text of the lists plus one closing line end, encoded as a whole.
    Fuzz::check(c.readFile(QStringLiteral("saved")) ==
                    TextFile::encode(ChatFile::text(read) + QStringLiteral("\r\n")),
                "the saved file does not hold the chat text");

    ChatLab second(c.context);
    c.prompts.reset(saved);
    second.openChatFile();
    // Stricter than the first reading: a file that Save wrote must open without a box of any kind.
    Fuzz::check(c.prompts.titles().isEmpty(), "a saved chat file asks or fails",
                c.prompts.titles().join(u','));
    Fuzz::check(second.entries().kill == read.kill && second.entries().death == read.death,
                "a saved chat file reads back differently");
    return 0;
}
