#include "botlab/BotLab.h"

#include <cmath>
#include <utility>

#include "appearance/ColourPick.h"
#include "botlab/BotCollectionFile.h"
#include "botlab/BotLabView.h"
#include "botlab/BotTable.h"
#include "core/AppContext.h"
#include "core/FileType.h"
#include "core/MissingFile.h"
#include "core/NumberText.h"
#include "core/RunCommand.h"
#include "platform/LauncherError.h"
#include "platform/TextFile.h"

namespace {
const QString NoMoreSpaceTitle = QStringLiteral("No More Space");
const QString NoMoreSpaceText = QStringLiteral("Sorry, the program cannot handle any more bots.");
const QString RemoveTitle = QStringLiteral("Remove the Bot?");
const QString RemoveText = QStringLiteral("Are you sure you want to remove this bot?");
const QString NotCollectionTitle = QStringLiteral("Not a TVZ Bot Collection");
const QString NotCollectionText = QStringLiteral(
    "This file is not a Talvik Launcher Bot Collection. \r\n"
    "If this is a bot collection, such as the one that comes with the Talvik, or "
    "one made with a previous version of the launcher, you may continue.  If it "
    "is not, the program may crash.\r\n"
    "Do you wish to continue?");
}  // namespace

BotLab::BotLab(AppContext& context, BotTable& bots, ColourPick& pick)
    : m_context(context), m_bots(bots), m_pick(pick) {}

QString BotLab::entryText(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries.at(index) : QString();
}

bool BotLab::takeEntriesChanged() { return std::exchange(m_entriesChanged, false); }

void BotLab::load() { m_bots.lastBotIndex = 0; }

void BotLab::saveLastBot() {
    BotEntry& row = m_bots.botArray.at(m_bots.lastBotIndex);
    row.listName = entryText(m_bots.lastBotIndex);
    row.botName = m_botName;
    row.botModel = m_modelTag;
    row.botTopColor = m_pick.curTopColor;
    row.botBottomColor = m_pick.curBottomColor;
}

void BotLab::showRow(int row) {
    if (m_view) m_view->doPictures(row);
    doColours(row);
    m_botName = m_bots.botArray.at(row).botName;
}

void BotLab::doColours(int row) {
    m_pick.curTopColor = m_bots.botArray.at(row).botTopColor;
    m_pick.curBottomColor = m_bots.botArray.at(row).botBottomColor;
    if (m_view) m_view->paintColours();
}

void BotLab::select(int index) {
    if (index < 0 || index >= m_entries.size())
        throw LauncherError(ErrorNumber::InvalidPropertyValue);
    m_selected = index;
    saveLastBot();
    showRow(index);
    m_bots.lastBotIndex = qint16(index);
}

void BotLab::noMoreSpace() {
    m_context.prompts.message(NoMoreSpaceTitle, NoMoreSpaceText, PromptIcon::Exclamation,
                              PromptButtons::Ok);
}

void BotLab::newBot() {
    const int count = int(m_entries.size());
    const QString last = entryText(count - 1);
    int index = 0;
    QString entry;
    if (last.isEmpty()) {
        entry = QStringLiteral("bot1");
    } else {
        // The number follows the last entry alone, whatever the others are called.
        const double number = NumberText::numericValue(last.mid(3)) + 1;
        if (number > MaxBotNumber || count >= MaxEntries) {
            noMoreSpace();
            return;
        }
        entry = QStringLiteral("bot") + QString::number(std::nearbyint(number) + 0.0, 'f', 0);
        index = count;
    }
    // A row past the list may still hold a bot of an earlier opening of the lab; the new
    // entry starts from an empty row (the commit below fills it when the editor showed it).
    m_bots.botArray.at(index).clear();
    changeEntries().insert(index, entry);
    select(index);
    if (m_view) m_view->resetModelScroll();
}

void BotLab::deleteBot() {
    // Nothing is selected right after a delete or a failed Open: there is no bot to remove.
    if (m_selected < 0) return;
    if (m_context.prompts.message(RemoveTitle, RemoveText, PromptIcon::None,
                                  PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    const int row = m_selected;
    removeBotFromArray(row);
    removeArrayGap(row, int(m_entries.size()));
    renumberBots();
}

void BotLab::removeBotFromArray(int row) { m_bots.botArray.at(row).clear(); }

void BotLab::removeArrayGap(int row, int count) {
    for (int i = row + 1; i < count; ++i) m_bots.botArray.at(i - 1) = m_bots.botArray.at(i);
    if (count - 1 > row) m_bots.botArray.at(count - 1).clear();
    showRow(row);
    m_bots.lastBotIndex = qint16(row);
}

void BotLab::renumberBots() {
    changeEntries().clear();
    m_selected = -1;
    for (const BotEntry& row : m_bots.botArray) {
        if (row.listName.isEmpty()) break;
        changeEntries() << row.listName;
    }
}

void BotLab::newBotCollection() {
    changeEntries() = {BotCollectionFile::ListPlaceholder};
    select(0);
    m_botName.clear();
    if (m_view) m_view->showUnsupportedModel();
    m_bots.clearAll();
}

void BotLab::openBotCollection() {
    changeEntries().clear();
    m_selected = -1;
    m_bots.clearAll();
    populateList();
}

FileDialogRequest BotLab::dialogRequest() const {
    return FileDialogRequest{DialogFilter, m_context.programDir, m_dialogFileName};
}

void BotLab::saveBotCollection() {
    saveLastBot();
    runCommand(m_context, [this] {
        const QString path = m_context.prompts.saveFileOrCancel(dialogRequest());
        m_dialogFileName = path;
        const QString collText =
            BotCollectionFile::collectionText(m_bots.botArray.data(), int(m_entries.size()));
        TextFile::writeText(path, collText);
    });
}

void BotLab::populateList() {
    runCommand(
        m_context,
        [this] { MissingFile::retryOpen(m_context.prompts, [this] { return tryOpen(); }); },
        [this] {
            // The editor still shows the collection before the Open; it must not write that
            // into a row read from the file. Once a row has been read it shows row 0 instead,
            // no entry selected. A cancel or a failure before any bot keeps the editor as it
            // was.
            m_selected = -1;
            if (!m_entries.isEmpty()) {
                showRow(0);
                m_bots.lastBotIndex = 0;
            }
        });
}

bool BotLab::tryOpen() {
    changeEntries().clear();
    m_selected = -1;
    const QString path = m_context.prompts.openFileOrCancel(dialogRequest());
    m_dialogFileName = path;
    if (getFileType(path) != FileType::BotColl &&
        m_context.prompts.message(NotCollectionTitle, NotCollectionText, PromptIcon::Exclamation,
                                  PromptButtons::YesNo, PromptAnswer::Yes) == PromptAnswer::No)
        return false;
    BotCollectionFile::BotLineResults results;
    const QString placeholderLine = BotCollectionFile::ListPlaceholder + u' ';
    const auto holdsNoBot = [&](const QString& line) {
        // An empty line or a comment holds no bot. Older launchers wrote the list's
        // placeholder entry as a bot line.
        return line.isEmpty() || line.startsWith(u'#') || line.startsWith(placeholderLine);
    };
    const auto eachLongLine = [&](const QString& start) {
        // Read past when it holds no bot; a bot of it would have a field that no box can hold.
        if (holdsNoBot(start)) return true;
        throw LauncherError(ErrorNumber::OutOfStringSpace);
    };
    TextFile::forEachLine(
        path,
        [&](const QString& line) {
            if (holdsNoBot(line)) return true;
            BotCollectionFile::parseBotLine(line, results);
            if (!results.collListName.isEmpty()) {
                const int k = int(m_entries.size());
                changeEntries() << results.collListName;
                m_bots.botArray.at(k) =
                    BotEntry{results.collListName, results.collBotName, results.collModel,
                             results.collTopColor, results.collBottomColor};
                if (k + 1 == MaxEntries) {
                    noMoreSpace();
                    return false;
                }
            }
            return true;
        },
        eachLongLine);
    // Entry 0 is shown as read: this selection commits nothing.
    if (m_entries.isEmpty()) throw LauncherError(ErrorNumber::InvalidPropertyValue);
    m_selected = 0;
    showRow(0);
    m_bots.lastBotIndex = 0;
    return true;
}
