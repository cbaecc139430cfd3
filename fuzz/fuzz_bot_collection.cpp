// Open Bot Collection on any file, Save Bot Collection of the bots it read, and Open again:
// the same entries and rows.
#include "FuzzSupport.h"
#include "appearance/ColourPick.h"
#include "botlab/BotCollectionFile.h"
#include "botlab/BotLab.h"
#include "botlab/BotLabView.h"
#include "botlab/BotTable.h"
#include "platform/TextFile.h"

namespace {

// The window's part of showing a row that matters to the file: the model's Tag.
class TagView : public BotLabView {
public:
    // Keeps references only, so the lab and the table must outlive the view; Lab declares its view
    // last for that reason.
    TagView(BotLab& lab, const BotTable& bots) : m_lab(lab), m_bots(bots) {}
    void doPictures(int row) override { m_lab.setModelTag(m_bots.botArray.at(row).botModel); }
    void paintColours() override {}
    void resetModelScroll() override {}
    void showUnsupportedModel() override {}

private:
    BotLab& m_lab;
    const BotTable& m_bots;
};

// The lab and the view hold on to their neighbours by reference or pointer, so the declaration
// order matters and a Lab should stay where it was built.
struct Lab {
    BotTable bots;
    ColourPick pick;
    BotLab lab;
    TagView view;
    explicit Lab(AppContext& context) : lab(context, bots, pick), view(lab, bots) {
        lab.setView(&view);
        lab.load();
    }
    // Copies the front part of botArray, as many rows as the lab has entries, so a later command
    // cannot change a result already taken.
    QList<BotEntry> rows() const {
        return QList<BotEntry>(bots.botArray.begin(), bots.botArray.begin() + lab.entries().size());
    }
};

QString describe(const QList<BotEntry>& rows) {
    QString out;
    for (const BotEntry& r : rows)
        out += QStringLiteral("%1|%2|%3|%4|%5\n")
                   .arg(r.listName, r.botName, r.botModel, r.botTopColor, r.botBottomColor);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Context& c = Fuzz::context();
    const QString input = c.writeFile(QStringLiteral("input"), Fuzz::bytes(data, size));

    Lab first(c.context);
    // The reset must precede the command: it supplies the path for the dialog and drops the boxes
    // of the previous step.
    c.prompts.reset(input);
    first.lab.openBotCollection();
    // No check for an error box here, since arbitrary bytes may be refused. The rows read up to
    // that point still have to be consistent.
    const QList<BotEntry> read = first.rows();
    Fuzz::check(read.size() <= BotLab::MaxEntries, "more bots than the table holds");
    Fuzz::check(first.lab.entries().size() == read.size(), "entries and rows differ in number");
    for (qsizetype i = 0; i < read.size(); ++i)
        Fuzz::check(
            first.lab.entries().at(i) == read.at(i).listName && !read.at(i).listName.isEmpty(),
            "an entry is not its row's list name");
    // With no rows there is nothing to save, so the round trip is skipped.
    if (read.isEmpty()) return 0;

    const QString saved = c.path(QStringLiteral("saved"));
    c.prompts.reset(saved);
    first.lab.saveBotCollection();
    Fuzz::check(!c.prompts.errorShown(), "Save Bot Collection failed", c.prompts.errorText());
    Fuzz::check(first.rows() == read, "saving changed the rows");
    // Compares the bytes on disk with the text built from the rows, so a writing error shows up
    // apart from a reading error.
    Fuzz::check(
        c.readFile(QStringLiteral("saved")) ==
            TextFile::encode(BotCollectionFile::collectionText(read.constData(), int(read.size()))),
        "the saved file does not hold the collection");

    // A fresh Lab, so that rows left from the first reading cannot hide a loss in the file.
    Lab second(c.context);
    c.prompts.reset(saved);
    second.lab.openBotCollection();
    Fuzz::check(!c.prompts.errorShown(), "a saved collection does not open", c.prompts.errorText());
    // The detail lists the expected rows, a line with --, then the rows read back.
    Fuzz::check(second.rows() == read, "a saved collection reads back differently",
                describe(read) + QStringLiteral("--\n") + describe(second.rows()));
    return 0;
}
