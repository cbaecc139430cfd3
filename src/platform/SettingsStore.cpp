#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <cstdio>

#include "platform/FileBatch.h"
#include "platform/LauncherError.h"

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

// A section or key name as QSettings writes it: letters, digits, "_", "-" and "." as they are,
// "/" as "\", other characters as "%XX" or "%UXXXX".
QByteArray escapedName(const QString& name) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xff) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 15];
        }
    }
    return out;
}

// A text value as QSettings writes it: control characters, "\" and quotes escaped, other
// characters in UTF-8; quoted when it holds ",", ";" or "=" or begins or ends with a blank; a
// leading "@" doubled so that it is not read as a type.
QByteArray escapedValue(const QString& value) {
    QString out;
    bool quote = false;
    // After a "\x" escape a hexadecimal digit would be read as part of it.
    bool escapeHexDigit = false;
    const auto hexEscape = [&](char16_t c) {
        out += QStringLiteral("\\x") + QString::number(c, 16);
    };
    for (const QChar qc : value) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=') quote = true;
        if (escapeHexDigit && isxdigit(c < 128 ? int(c) : 0)) {
            hexEscape(c);
            continue;
        }
        escapeHexDigit = false;
        static const QString controls = QStringLiteral("\a\b\f\n\r\t\v");
        static const QString letters = QStringLiteral("abfnrtv");
        if (const qsizetype k = controls.indexOf(qc); k >= 0) {
            out += u'\\';
            out += letters[k];
        } else if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += qc;
        } else if (c == 0) {
            out += QStringLiteral("\\0");
            escapeHexDigit = true;
        } else if (c <= 0x1f) {
            hexEscape(c);
            escapeHexDigit = true;
        } else {
            out += qc;
        }
    }
    if (value.startsWith(u'@')) out.prepend(u'@');
    if (quote || out.startsWith(u' ') || out.endsWith(u' ')) out = u'"' + out + u'"';
    return out.toUtf8();
}

// The section that a "[...]" line opens; "[General]" holds the keys of no section.
QString sectionOf(QStringView header) {
    const QStringView name = header.mid(1, header.size() - 2);
    if (name == u"General") return QString();
    if (name == u"%General") return QStringLiteral("General");
    return unescapedName(name);
}

QByteArray sectionHeader(const QString& section) {
    if (section.isEmpty()) return "[General]";
    if (section.compare(u"general", Qt::CaseInsensitive) == 0) return "[%General]";
    return '[' + escapedName(section) + ']';
}

// `text` with `key` of `section` set to `value`: the key's line replaced, or a new line among
// the section's keys in their order, or a new section among the sections in theirs, as
// QSettings would place them. Every other line stays as it stands.
QByteArray withValue(const QByteArray& text, const QString& section, const QString& key,
                     const QString& value) {
    QList<QByteArray> lines = text.split('\n');
    if (lines.back().isEmpty()) lines.pop_back();
    const QByteArray cr = !lines.isEmpty() && lines.front().endsWith('\r') ? "\r" : "";
    const QByteArray keyLine = escapedName(key) + '=' + escapedValue(value) + cr;

    QString current;  // the lines before the first header belong to no section
    int occurrence = section.isEmpty() ? 1 : 0;  // of the section, counted from 1
    qsizetype insertAt = -1, lastKey = -1, nextSection = -1;
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = sectionOf(line);
            if (current == section) {
                if (++occurrence == 1) lastKey = i;
            } else if (occurrence == 0 && nextSection < 0 && section < current) {
                nextSection = i;
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (current != section || equals < 0 || line.startsWith(u';')) continue;
        const QString name = unescapedName(QStringView(line).left(equals).trimmed());
        if (name == key) {
            lines[i] = keyLine;
            replaced = true;
        } else if (occurrence == 1) {
            if (insertAt < 0 && key < name) insertAt = i;
            lastKey = i;
        }
    }
    if (!replaced) {
        if (occurrence > 0) {
            lines.insert(insertAt >= 0 ? insertAt : lastKey + 1, keyLine);
        } else {
            const QList<QByteArray> block{sectionHeader(section) + cr, keyLine};
            if (nextSection >= 0) {
                lines.insert(nextSection, cr);
                for (auto it = block.rbegin(); it != block.rend(); ++it)
                    lines.insert(nextSection, *it);
            } else {
                if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines.append(cr);
                lines += block;
            }
        }
    }
    QByteArray out;
    for (const QByteArray& line : lines) out += line + '\n';
    return out;
}

}  // namespace

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    if (const auto it = m_written.find({section, key}); it != m_written.end()) return *it;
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

bool SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    m_written[{section, key}] = value;
    const QString path = m_settings->fileName();
    try {
        QByteArray text;
        QFile file(path);
        if (file.exists()) {
            // What cannot be read cannot be kept: no write then, rather than a file without it.
            if (!QFileInfo(path).isFile()) throw LauncherError(ErrorNumber::PathFileAccess);
            if (!file.open(QIODevice::ReadOnly)) throw LauncherError(ErrorNumber::PermissionDenied);
            text = file.readAll();
            if (file.error() != QFileDevice::NoError)
                throw LauncherError(ErrorNumber::PathFileAccess);
        }
        // Values whose earlier write failed go in too.
        for (auto it = m_written.begin(); it != m_written.end(); ++it)
            text = withValue(text, it.key().first, it.key().second, *it);
        QDir().mkpath(QFileInfo(path).absolutePath());
        FileBatch batch;
        batch.stage(path, text);
        batch.commit();
        return true;
    } catch (const LauncherError& error) {
        std::fprintf(stderr, "talvik-launcher: cannot store the settings in %s: %s\n",
                     qPrintable(path), qPrintable(error.description));
        return false;
    }
}

QString SettingsStore::fileName() const { return m_settings->fileName(); }
