#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The per-user settings store: text values by section and key, in one INI file per user.
class SettingsStore {
public:
    // The user's own store of the application `application`.
    explicit SettingsStore(const QString& application);
    // A store kept in the file `iniPath` (tests, benchmarks).
    static SettingsStore atFile(const QString& iniPath);

    // The stored text, or `defaultValue` (the empty text unless given) for an absent key.
    QString read(const QString& section, const QString& key,
                 const QString& defaultValue = QString()) const;
    void write(const QString& section, const QString& key, const QString& value);

    QString fileName() const;

private:
    explicit SettingsStore(std::unique_ptr<QSettings> settings);
    std::unique_ptr<QSettings> m_settings;
};
