/*
 * Keeps a map cycle as a list of file names that the add, remove, clear and open commands change
 * and Save writes out. Duplicates are allowed: adding all maps twice lists each twice, and removal
 * takes out one entry by index. Open and Save run inside runCommand, so a LauncherError ends there
 * instead of reaching the caller.
 */
#include "mapcentre/MapCentre.h"

#include <QDir>

#include "core/AppContext.h"
#include "core/MissingFile.h"
#include "core/RunCommand.h"
#include "mapcentre/MapCycleFile.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

MapCentre::MapCentre(AppContext& context)
    : m_context(context), m_maps(listMaps(context.modDir(false))) {}

QStringList MapCentre::listMaps(const QString& modDir) {
    // An absent setting names no folder; joined with "maps" it would point at the root.
    if (modDir.isEmpty()) return {};
    QDir maps(Paths::findCaseBlind(modDir, QStringLiteral("maps")));
    // Without QDir::CaseSensitive in the filter, this also matches names such as "A.BSP".
    maps.setNameFilters({QStringLiteral("*.bsp")});
    maps.setFilter(QDir::Files);
    maps.setSorting(QDir::Name | QDir::IgnoreCase);
    return maps.entryList();
}

void MapCentre::addMap(int row) {
    // value() gives an empty string for -1 or a row past the end, so both get the message.
    const QString name = m_maps.value(row);
    if (name.isEmpty()) {
        m_context.prompts.message(SelectTitle, SelectToAddText, PromptIcon::None,
                                  PromptButtons::Ok);
        return;
    }
    m_cycle << name;
}

void MapCentre::addAllMaps() { m_cycle << m_maps; }

void MapCentre::removeMap(int index) {
    if (m_cycle.value(index).isEmpty()) {
        m_context.prompts.message(SelectTitle, SelectToRemoveText, PromptIcon::None,
                                  PromptButtons::Ok);
        return;
    }
    m_cycle.removeAt(index);
}

void MapCentre::clearCycle() { m_cycle.clear(); }

FileDialogRequest MapCentre::dialogRequest() const {
    return {MapCycleFile::DialogFilter, m_context.programDir, m_fileName};
}

void MapCentre::openCycle() {
    runCommand(m_context, [this] {
        MissingFile::retryOpen(m_context.prompts, [this] {
            // Emptied before the dialog, so a cancelled Open leaves an empty cycle.
            m_cycle.clear();
            const QString path = m_context.prompts.openFileOrCancel(dialogRequest());
            // Set before the read, so that after a missing file the next dialog request carries
            // the name just tried.
            m_fileName = path;
            m_cycle = MapCycleFile::readFile(path);
            return true;
        });
    });
}

void MapCentre::saveCycle() {
    runCommand(m_context, [this] {
        const QString path = m_context.prompts.saveFileOrCancel(dialogRequest());
        // The name is remembered even when the write fails.
        m_fileName = path;
        MapCycleFile::write(path, m_cycle);
    });
}
