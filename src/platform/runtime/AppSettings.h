#pragma once

#include <QCommandLineOption>
#include <QHash>
#include <QString>
#include <QVariant>

namespace nimbi::runtime {

// The app's settings: an INI file (config/nimbi.ini, installed beside the program
// as nimbi.ini), read once at start; `--settings FILE` names another file. Values
// are read by group and key with a default; a missing or broken file is reported
// and leaves the defaults in force. Parts of the app add their own groups.
class AppSettings {
public:
    static AppSettings& instance();

    // nimbi.ini beside the program.
    static QString defaultPath();
    // The `--settings FILE` option, for the program's command-line parser.
    static QCommandLineOption commandLineOption();

    // Reads `path`, replacing what was loaded before. A file that is missing,
    // unreadable, not in INI format or empty gives false, and what was loaded
    // stays; `error` then receives one sentence that names the file and what
    // is wrong with it.
    bool load(const QString& path, QString* error = nullptr);
    QString filePath() const { return filePath_; }

    bool contains(const QString& group, const QString& key) const;
    QVariant value(const QString& group, const QString& key,
                   const QVariant& defaultValue = {}) const;
    QString text(const QString& group, const QString& key, const QString& defaultValue = {}) const;
    // A value that is not a whole number gives a warning and the default.
    int integer(const QString& group, const QString& key, int defaultValue = 0) const;
    // true/false, yes/no, on/off or 1/0; anything else gives a warning and the default.
    bool flag(const QString& group, const QString& key, bool defaultValue = false) const;

    // In memory only; for tests and for a value a run decides.
    void setValue(const QString& group, const QString& key, const QVariant& value);
    void clear();

private:
    static QString keyOf(const QString& group, const QString& key);

    QString filePath_;
    QHash<QString, QVariant> values_;
};

}  // namespace nimbi::runtime
