#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

// The per-user settings store: text values by section and key, in one INI file per user.
//
// The file is read through QSettings and written by the launcher itself, checked and all or
// nothing (see FileBatch): a write that fails, on a full disk say, leaves the old file byte for
// byte as it was. The text stays what QSettings writes and reads: its escapes, sections and keys
// in its order, a blank line between sections; lines that a person wrote stay as they stand.
class SettingsStore {
public:
    // The user's own store of the application `application`.
    explicit SettingsStore(const QString& application);
    // A store kept in the file `iniPath` (tests, benchmarks).
    static SettingsStore atFile(const QString& iniPath);

    // The stored text, or `defaultValue` (the empty text unless given) for an absent key. A
    // value that the INI syntax reads as something else than one text (an unquoted comma, an
    // "@Variant(...)") comes back as written.
    QString read(const QString& section, const QString& key,
                 const QString& defaultValue = QString()) const;
    // Stores the text. When the file cannot be written the value still holds for this run, goes
    // into the file with the next write that succeeds, and the answer is false (the reason goes
    // to standard error).
    bool write(const QString& section, const QString& key, const QString& value);

    QString fileName() const;

private:
    std::optional<QString> writtenText(const QString& section, const QString& key) const;
    explicit SettingsStore(std::unique_ptr<QSettings> settings);
    std::unique_ptr<QSettings> m_settings;
    // Every value written in this run, for the reads and for the next write.
    QMap<std::pair<QString, QString>, QString> m_written;
};
