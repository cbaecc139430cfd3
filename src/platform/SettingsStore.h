#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

// The per-user settings store: text values by section and key, in one INI file per user.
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
    void write(const QString& section, const QString& key, const QString& value);

    QString fileName() const;

private:
    std::optional<QString> writtenText(const QString& section, const QString& key) const;
    explicit SettingsStore(std::unique_ptr<QSettings> settings);
    std::unique_ptr<QSettings> m_settings;
};
