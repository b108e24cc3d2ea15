#include "platform/storage/LocalStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <stdexcept>

#include "platform/amf/Errors.h"
#include "platform/amf/Options.h"
#include "platform/amf/Reader3.h"
#include "platform/amf/Value.h"
#include "platform/amf/Writer3.h"
#include "platform/storage/StorageLog.h"

namespace nimbi::storage {

namespace {

// Every store opened in this run, kept until the application ends so that
// all openers share one content and nothing set in memory is dropped early.
struct Registry {
    QHash<QString, QSharedPointer<LocalStore>> stores;
    bool hooked = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

// The end of the run: write every store, then let them go while Qt is
// still fully alive.
void releaseAll() {
    LocalStore::flushAll();
    registry().stores.clear();
    registry().hooked = false;
}

void hookEndOfRun() {
    Registry& r = registry();
    if (r.hooked || !QCoreApplication::instance()) return;
    r.hooked = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(), [] { LocalStore::flushAll(); });
    qAddPostRoutine(releaseAll);
}

bool isValidName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    return re.match(name).hasMatch() && name != u"." && name != u"..";
}

}  // namespace

QSharedPointer<LocalStore> LocalStore::getLocal(const QString& name) {
    if (!isValidName(name))
        throw std::invalid_argument("LocalStore: a store name is a plain file name");
    Registry& r = registry();
    auto it = r.stores.find(name);
    if (it != r.stores.end()) return it.value();
    QSharedPointer<LocalStore> store(new LocalStore(name));
    r.stores.insert(name, store);
    hookEndOfRun();
    return store;
}

namespace {
QString& chosenDirectory() {
    static QString directory;
    return directory;
}
}  // namespace

QString LocalStore::storageDirectory() {
    if (!chosenDirectory().isEmpty()) return chosenDirectory();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void LocalStore::setStorageDirectory(const QString& directory) {
    chosenDirectory() = directory;
}

void LocalStore::flushAll() {
    for (const auto& store : std::as_const(registry().stores)) store->flush();
}

LocalStore::LocalStore(const QString& name)
    : m_name(name), m_path(storageDirectory() + u'/' + name + QStringLiteral(".ini")) {
    QSettings file(m_path, QSettings::IniFormat);
    if (file.status() == QSettings::FormatError) {
        // Keep the unreadable file for whoever wants to look at it, and start
        // afresh rather than write over it.
        const QString aside = m_path + QStringLiteral(".broken");
        QFile::remove(aside);
        if (QFile::rename(m_path, aside)) {
            qCWarning(lcStorage).noquote()
                << "local store" << name << "could not be read; the file was set aside as" << aside
                << "and the store starts empty";
        } else {
            qCWarning(lcStorage).noquote()
                << "local store" << name << "could not be read nor set aside; it starts empty";
        }
        return;
    }
    for (const QString& key : file.allKeys()) m_values.insert(key, file.value(key));
}

LocalStore::~LocalStore() {
    flush();
}

QString LocalStore::filePath() const {
    return m_path;
}

bool LocalStore::contains(const QString& key) const {
    return m_values.contains(key);
}

QVariant LocalStore::value(const QString& key) const {
    return m_values.value(key);
}

void LocalStore::setValue(const QString& key, const QVariant& value) {
    m_values.insert(key, value);
}

void LocalStore::remove(const QString& key) {
    m_values.remove(key);
}

void LocalStore::clear() {
    m_values.clear();
}

QStringList LocalStore::keys() const {
    return m_values.keys();
}

bool LocalStore::isEmpty() const {
    return m_values.isEmpty();
}

bool LocalStore::flush() {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // A fresh writer each time, so one failure does not stick to the next
    // attempt; QSettings replaces the file atomically.
    QSettings file(m_path, QSettings::IniFormat);
    file.clear();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        file.setValue(it.key(), it.value());
    file.sync();
    if (file.status() == QSettings::NoError) return true;
    qCWarning(lcStorage).noquote()
        << "local store" << m_name << "could not be written to disk; its contents stay in memory";
    return false;
}

void LocalStore::setRecord(const QString& key, const QObject* record,
                           const amf::ClassRegistry& registry) {
    if (!record) {
        remove(key);
        return;
    }
    amf::Options options;
    options.registry = &registry;
    try {
        const QByteArray bytes =
            amf::Writer3::encode(QVariant::fromValue(const_cast<QObject*>(record)), options);
        setValue(key, bytes);
    } catch (const amf::EncodeError&) {
        throw std::runtime_error("LocalStore: the record cannot be stored");
    }
}

QSharedPointer<QObject> LocalStore::record(const QString& key,
                                           const amf::ClassRegistry& registry) const {
    const QVariant stored = value(key);
    if (!stored.isValid()) return {};
    amf::Options options;
    options.registry = &registry;
    // The reader only looks at the bytes: they must outlive it. A value that
    // is text (a file edited by hand) is converted into a buffer of its own.
    const QByteArray bytes = stored.toByteArray();
    try {
        amf::Reader3 reader(bytes, options);
        if (auto record = amf::toRecord(reader.read())) return record;
    } catch (const amf::DecodeError&) {
    }
    qCWarning(lcStorage).noquote()
        << "local store" << m_name << "key" << key << "holds no readable record; it is ignored";
    return {};
}

}  // namespace nimbi::storage
