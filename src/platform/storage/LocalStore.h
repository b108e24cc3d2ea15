#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QVariantMap>

namespace nimbi::amf {
class ClassRegistry;
}

namespace nimbi::storage {

// A named, persistent key-value store of the application (one INI file per
// name in the application's data folder). Every opener of a name shares one
// in-memory content: a value set through one handle is read at once through
// every other. A change stays in memory until the next flush(); every open
// store is written once more when the application quits and when the store
// is released.
//
// A failed write to disk is logged (store name only, never a value) and
// leaves the in-memory contents as they are; flush() then returns false and
// the next flush tries again. A file that cannot be parsed is set aside
// beside the store (suffix ".broken") before the store starts empty, so
// nothing in it is overwritten.
class LocalStore : public QObject {
    Q_OBJECT

public:
    // The one shared store of this name. Names are file names: letters, digits,
    // '_', '-' and '.'; anything else throws std::invalid_argument.
    static QSharedPointer<LocalStore> getLocal(const QString& name);
    // The folder the store files live in: the application's data folder,
    // unless setStorageDirectory() named another (tests, tools).
    static QString storageDirectory();
    // Applies to stores opened afterwards; empty goes back to the default.
    static void setStorageDirectory(const QString& directory);
    // Writes every open store (the end-of-run write).
    static void flushAll();

    ~LocalStore() override;

    QString name() const { return m_name; }
    QString filePath() const;

    bool contains(const QString& key) const;
    // The value under `key`, or an invalid QVariant when there is none.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Removes every key.
    void clear();
    QStringList keys() const;
    // No key at all.
    bool isEmpty() const;

    // Writes the contents to disk now. False when the write failed.
    bool flush();

    // A record (QObject with Q_PROPERTY fields) kept as one value, in the
    // AMF3 form of `registry`, whose classes must include every record class
    // reachable from `record`. Throws std::runtime_error when the record
    // cannot be encoded.
    void setRecord(const QString& key, const QObject* record, const amf::ClassRegistry& registry);
    // The record under `key`, or null when the key is absent or its value is
    // not a record of a registered class (logged, value kept).
    QSharedPointer<QObject> record(const QString& key, const amf::ClassRegistry& registry) const;

private:
    explicit LocalStore(const QString& name);

    QString m_name;
    QString m_path;
    // The contents; the file is read once at open and rewritten by flush().
    QVariantMap m_values;
};

}  // namespace nimbi::storage
