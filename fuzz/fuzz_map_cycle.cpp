// Open Map Cycle on any file, Save Map Cycle of what it read, and Open again: the same cycle.
#include "FuzzSupport.h"
#include "mapcentre/MapCentre.h"
#include "mapcentre/MapCycleFile.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Context& c = Fuzz::context();
    const QString input = c.writeFile(QStringLiteral("input"), Fuzz::bytes(data, size));

    MapCentre first(c.context);
    c.prompts.reset(input);
    first.openCycle();
    Fuzz::check(!c.prompts.errorShown(), "Open Map Cycle failed", c.prompts.errorText());
    // A copy taken before the save, so the later comparisons use what was read from the input.
    const QStringList read = first.cycle();
    for (const QString& entry : read) Fuzz::check(!entry.isEmpty(), "an empty entry");

    const QString saved = c.path(QStringLiteral("saved"));
    // Arms the save dialog with a new path; the input file's path was already used up by the open.
    c.prompts.reset(saved);
    first.saveCycle();
    Fuzz::check(!c.prompts.errorShown(), "Save Map Cycle failed", c.prompts.errorText());
    const QByteArray bytes = c.readFile(QStringLiteral("saved"));
    // Checked on the bytes themselves, so a mistake that writing and reading share would still be
    // seen.
    Fuzz::check(bytes == TextFile::encode(MapCycleFile::text(read) + QStringLiteral("\r\n")),
                "the saved file does not hold the cycle");

    // Starts from a new MapCentre, so the entries compared below come from its own reading and not
    // from the first object.
    MapCentre second(c.context);
    c.prompts.reset(saved);
    second.openCycle();
    Fuzz::check(second.cycle() == read, "a saved map cycle reads back differently");
    return 0;
}
