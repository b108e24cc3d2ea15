#pragma once

// The screens' models as the samples fill them: each is the app's own model,
// without a session or a portal, whose lists are set from the records a sample
// declares, as an answer would set them. A screen that holds its model typed
// takes these as it takes the container's.
//
//   InfoReseau { model: SampleInfoReseauPM { records: sample.news } }

#include "information/pms/InfoDestiPM.h"
#include "information/pms/InfoProPM.h"
#include "information/pms/InfoReseauPM.h"
#include "shell/views/pms/WelcomePM.h"
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QObject>
#include <QQmlListReference>
#include <QVariant>

namespace nimbi::snap {

// The records a sample gives (a QML list or an array of objects) as the models
// take a list: plain pointers, owned by the sample.
inline QVariant recordList(const QVariant& records) {
    QVariantList list;
    if (records.canConvert<QQmlListReference>()) {
        const auto reference = records.value<QQmlListReference>();
        for (qsizetype i = 0; i < reference.count(); ++i)
            list.append(QVariant::fromValue(reference.at(i)));
    } else {
        for (const QVariant& entry : records.toList())
            if (QObject* record = entry.value<QObject*>()) list.append(QVariant::fromValue(record));
    }
    return list;
}

class SampleInfoReseauPM : public information::InfoReseauPM {
    Q_OBJECT
    Q_PROPERTY(QVariant records READ records WRITE setRecords)
public:
    QVariant records() const { return m_records; }
    void setRecords(const QVariant& records) {
        m_records = records;
        setListReseau(recordList(records));
    }

private:
    QVariant m_records;
};

class SampleInfoDestiPM : public information::InfoDestiPM {
    Q_OBJECT
    Q_PROPERTY(QVariant records READ records WRITE setRecords)
public:
    QVariant records() const { return m_records; }
    void setRecords(const QVariant& records) {
        m_records = records;
        setListDesti(recordList(records));
    }

private:
    QVariant m_records;
};

class SampleInfoProPM : public information::InfoProPM {
    Q_OBJECT
    Q_PROPERTY(QVariant records READ records WRITE setRecords)
    Q_PROPERTY(QVariant notices READ notices WRITE setNotices)
public:
    QVariant records() const { return m_records; }
    void setRecords(const QVariant& records) {
        m_records = records;
        setListInfoPro(recordList(records));
    }
    QVariant notices() const { return m_notices; }
    void setNotices(const QVariant& notices) {
        m_notices = notices;
        setListInfoProNotif(recordList(notices));
    }

private:
    QVariant m_records;
    QVariant m_notices;
};

class SampleSuiviExpeditionPM : public tracking::SuiviExpeditionPM {
    Q_OBJECT
    Q_PROPERTY(QVariant records READ records WRITE setRecords)
    Q_PROPERTY(QVariant notices READ notices WRITE setNotices)
public:
    QVariant records() const { return m_records; }
    void setRecords(const QVariant& records) {
        m_records = records;
        setListExpeEnCours(recordList(records));
    }
    QVariant notices() const { return m_notices; }
    void setNotices(const QVariant& notices) {
        m_notices = notices;
        setListSuiviNotif(recordList(notices));
    }

private:
    QVariant m_records;
    QVariant m_notices;
};

class SampleExpeditionPM : public tracking::ExpeditionPM {
    Q_OBJECT
    Q_PROPERTY(QVariant records READ records WRITE setRecords)
    Q_PROPERTY(QVariant notices READ notices WRITE setNotices)
public:
    QVariant records() const { return m_records; }
    void setRecords(const QVariant& records) {
        m_records = records;
        setListExpe(recordList(records));
    }
    QVariant notices() const { return m_notices; }
    void setNotices(const QVariant& notices) {
        m_notices = notices;
        setListSuiviNotif(recordList(notices));
    }

private:
    QVariant m_records;
    QVariant m_notices;
};

// The home screen's model with its news line, its direct-anomaly flag and the
// counts of its tiles.
class SampleWelcomePM : public shell::WelcomePM {
    Q_OBJECT
    Q_PROPERTY(QString news READ labelNews WRITE setLabelNews)
    Q_PROPERTY(bool directAnomalies READ isDirectAno WRITE setIsDirectAno)
    Q_PROPERTY(QVariantMap counts READ counters WRITE setCounts)
public:
    void setCounts(const QVariantMap& counts) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            setCounter(it.key(), it.value().toInt());
    }
    // A sample's sign-off goes nowhere.
    Q_INVOKABLE void logoff() {}
};

}  // namespace nimbi::snap
