#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace nimbi::container {

// The container's own persistent store: the published values by id, in an INI file of its
// own, written at every change. A file that cannot be read is set aside (renamed with the
// suffix ".broken") so that nothing in it is lost, and the store starts empty.
class PersistentStore {
public:
    PersistentStore();
    ~PersistentStore();
    PersistentStore(const PersistentStore&) = delete;
    PersistentStore& operator=(const PersistentStore&) = delete;

    void open(const QString& path);
    void close();
    bool isOpen() const { return static_cast<bool>(settings_); }

    bool contains(const QString& id) const { return values_.contains(id); }
    QVariant value(const QString& id) const { return values_.value(id); }
    // Keeps the value and writes the file; false when the file could not be written (the
    // value is still kept for this run).
    bool setValue(const QString& id, const QVariant& value);

private:
    std::unique_ptr<QSettings> settings_;
    QHash<QString, QVariant> values_;
};

}  // namespace nimbi::container
