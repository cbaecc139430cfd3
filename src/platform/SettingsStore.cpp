#include "platform/SettingsStore.h"

SettingsStore::SettingsStore(const QString& application)
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             application, application)) {}

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)) {}

SettingsStore SettingsStore::atFile(const QString& iniPath) {
    return SettingsStore(std::make_unique<QSettings>(iniPath, QSettings::IniFormat));
}

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    return m_settings->value(section + u'/' + key, defaultValue).toString();
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    m_settings->setValue(section + u'/' + key, value);
    m_settings->sync();
}

QString SettingsStore::fileName() const { return m_settings->fileName(); }
