#include "platform/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <cctype>

SettingsStore::SettingsStore(const QString& application)
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             application, application)) {}

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)) {}

SettingsStore SettingsStore::atFile(const QString& iniPath) {
    return SettingsStore(std::make_unique<QSettings>(iniPath, QSettings::IniFormat));
}

namespace {

// A section or key name as it stands in the file: "%20" and "%U20AC" escapes undone.
QString unescapedName(QStringView text) {
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 2 < text.size()) {
            const bool wide = text[i + 1] == u'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            bool ok = false;
            const uint code = text.mid(from, digits).toUInt(&ok, 16);
            if (ok && from + digits <= text.size()) {
                name += QChar(char16_t(code));
                i = from + digits - 1;
                continue;
            }
        }
        name += c == u'\\' ? QChar(u'/') : c;
    }
    return name;
}

// The value as it stands in the file, with the INI escapes and quotes undone but every comma
// and blank kept.
QString unescapedValue(QStringView raw) {
    raw = raw.trimmed();
    // "@Type(...)" is an encoded value: its escapes belong to it.
    if (raw.startsWith(u'@')) return raw.toString();
    QString value;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == u'"') continue;
        if (c != u'\\' || i + 1 == raw.size()) {
            value += c;
            continue;
        }
        const QChar e = raw[++i];
        // The one-letter escapes of the INI syntax and the characters they stand for.
        static const QString letters = QStringLiteral("abfnrtv");
        static const QString controls = QStringLiteral("\a\b\f\n\r\t\v");
        if (const qsizetype k = letters.indexOf(e); k >= 0) {
            value += controls[k];
        } else if (e == u'x') {
            qsizetype end = i + 1;
            while (end < raw.size() && isxdigit(raw[end].toLatin1())) ++end;
            value += QChar(char16_t(raw.mid(i + 1, end - i - 1).toUInt(nullptr, 16)));
            i = end - 1;
        } else {
            value += e;
        }
    }
    return value;
}

}  // namespace

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const QVariant value = m_settings->value(section + u'/' + key, defaultValue);
    if (value.typeId() == QMetaType::QString) return value.toString();
    // The INI syntax makes a list of a value with an unquoted comma and another type of an
    // "@Type(...)" value; a person wrote a text, so the text is what the launcher gets.
    if (const auto written = writtenText(section, key)) return *written;
    return value.toString();
}

std::optional<QString> SettingsStore::writtenText(const QString& section,
                                                  const QString& key) const {
    QFile file(m_settings->fileName());
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString current;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = unescapedName(QStringView(line).mid(1, line.size() - 2));
            continue;
        }
        if (current.compare(section, Qt::CaseSensitive) != 0) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || unescapedName(QStringView(line).left(equals).trimmed()) != key) continue;
        return unescapedValue(QStringView(line).mid(equals + 1));
    }
    return std::nullopt;
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    m_settings->setValue(section + u'/' + key, value);
    m_settings->sync();
}

QString SettingsStore::fileName() const { return m_settings->fileName(); }
