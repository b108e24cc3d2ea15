/*
 * Keeps the settings of one INI file in a flat map keyed by "group/key". load checks the file,
 * reads it through QSettings and replaces the map in one step; the readers then work from memory
 * and do not touch the file again. integer and flag go through text, so values from the file and
 * values put in by setValue are parsed alike.
 */
#include "platform/runtime/AppSettings.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace nimbi::runtime {

AppSettings& AppSettings::instance() {
    // Built on the first call and shared by all callers; it holds no values until load or setValue
    // is called.
    static AppSettings settings;
    return settings;
}

QString AppSettings::defaultPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("nimbi.ini"));
}

QCommandLineOption AppSettings::commandLineOption() {
    return QCommandLineOption(QStringLiteral("settings"),
                              QStringLiteral("Read the app's settings from <file>."),
                              QStringLiteral("file"));
}

QString AppSettings::keyOf(const QString& group, const QString& key) {
    // Group "net" and key "port" give "net/port", the form in which allKeys returns a grouped key.
    return group + QLatin1Char('/') + key;
}

bool AppSettings::load(const QString& path, QString* error) {
    const auto fail = [&](const QString& what) {
        const QString text = QStringLiteral("the settings file %1 %2").arg(path, what);
        qCWarning(lcRuntime).noquote() << text;
        if (error) *error = text;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("does not exist"));
    if (!info.isFile()) return fail(QStringLiteral("is not a file"));
    if (!info.isReadable()) return fail(QStringLiteral("cannot be read"));
    // Tested separately because QSettings reads an empty file without an error.
    if (info.size() == 0) return fail(QStringLiteral("is empty"));
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return fail(QStringLiteral(
            "is not a settings file: it is not in INI format (groups of key=value lines)"));
    // Collected in a local map and moved into place after the last check, so a failed load leaves
    // both values_ and filePath_ as they were.
    QHash<QString, QVariant> values;
    for (const QString& key : file.allKeys()) values.insert(key, file.value(key));
    if (values.isEmpty())
        return fail(QStringLiteral("is not a settings file: it holds no key=value setting"));
    values_ = std::move(values);
    filePath_ = info.absoluteFilePath();
    return true;
}

bool AppSettings::contains(const QString& group, const QString& key) const {
    return values_.contains(keyOf(group, key));
}

QVariant AppSettings::value(const QString& group, const QString& key,
                            const QVariant& defaultValue) const {
    // Returned as stored, so a file value with a comma arrives here as a list; text joins it
    // again.
    return values_.value(keyOf(group, key), defaultValue);
}

QString AppSettings::text(const QString& group, const QString& key,
                          const QString& defaultValue) const {
    const auto it = values_.constFind(keyOf(group, key));
    if (it == values_.cend()) return defaultValue;
    // A value with a comma comes back from INI as a list.
    return it->typeId() == QMetaType::QStringList ? it->toStringList().join(QLatin1Char(','))
                                                  : it->toString();
}

int AppSettings::integer(const QString& group, const QString& key, int defaultValue) const {
    // A missing key gives the default silently; the warning below is for a key that is present but
    // unusable.
    if (!contains(group, key)) return defaultValue;
    bool ok = false;
    // " 42 " gives 42, while "4.5", an empty value or a number beyond the range of int clears ok.
    const int result = text(group, key).trimmed().toInt(&ok);
    if (!ok) {
        qCWarning(lcRuntime).noquote()
            << "Setting" << keyOf(group, key) << "is not a whole number; using" << defaultValue;
        return defaultValue;
    }
    return result;
}

bool AppSettings::flag(const QString& group, const QString& key, bool defaultValue) const {
    if (!contains(group, key)) return defaultValue;
    // Trimmed and lowercased first, so " Yes " counts as true.
    const QString v = text(group, key).trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("on") ||
        v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("off") ||
        v == QLatin1String("0"))
        return false;
    qCWarning(lcRuntime).noquote()
        << "Setting" << keyOf(group, key) << "is not true or false; using" << defaultValue;
    return defaultValue;
}

void AppSettings::setValue(const QString& group, const QString& key, const QVariant& value) {
    // The next successful load replaces the whole map, and this value goes with it.
    values_.insert(keyOf(group, key), value);
}

void AppSettings::clear() {
    values_.clear();
    filePath_.clear();
}

}  // namespace nimbi::runtime
