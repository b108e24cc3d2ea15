/*
 * Keeps published values in a hash in memory and mirrors them to one group of an INI file through
 * QSettings. open() fills the hash from the file, and setValue() changes the hash first and then
 * the file. Reads are answered from the hash alone, so they do not touch the disk. While no file
 * is open, setValue() still keeps the value in memory but reports false.
 */
#include "platform/container/PersistentStore.h"

#include "platform/container/Container.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace nimbi::container {

namespace {
const QString kGroup = QStringLiteral("published");
}

PersistentStore::PersistentStore() = default;
PersistentStore::~PersistentStore() = default;

void PersistentStore::open(const QString& path) {
    close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError) {
        settings_.reset();
        const QString aside = path + QStringLiteral(".broken");
        // QFile::rename() refuses to replace an existing file, so an earlier copy goes first; with
        // the path "a.ini" only the latest "a.ini.broken" remains.
        QFile::remove(aside);
        if (QFile::rename(path, aside))
            qCWarning(lcContainer).noquote()
                << "The container's store" << path << "could not be read; it was kept as" << aside
                << "and the published values start empty";
        else
            qCWarning(lcContainer).noquote()
                << "The container's store" << path
                << "could not be read nor set aside; the published values start empty";
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    settings_->beginGroup(kGroup);
    const QStringList keys = settings_->childKeys();
    for (const QString& key : keys) values_.insert(key, settings_->value(key));
    settings_->endGroup();
}

void PersistentStore::close() {
    if (settings_) settings_->sync();
    settings_.reset();
    values_.clear();
}

bool PersistentStore::setValue(const QString& id, const QVariant& value) {
    values_.insert(id, value);
    if (!settings_) return false;
    settings_->beginGroup(kGroup);
    settings_->setValue(id, value);
    settings_->endGroup();
    // QSettings delays its writes, so without this sync status() could not yet show a failed one.
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
        qCWarning(lcContainer).noquote()
            << "The container's store" << settings_->fileName() << "could not be written";
        return false;
    }
    return true;
}

}  // namespace nimbi::container
