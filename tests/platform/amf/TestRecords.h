/*
 * Gives the codec tests QObject classes whose Q_PROPERTY declarations serve as the list of fields
 * on the wire. TestRecord refers to TestKey both directly and through a list, so one key can be
 * shared within a record.
 */
#pragma once

// Small record classes for the codec tests: a base with inherited fields, a
// nested key record, read-only, write-only and non-stored properties.

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QVariantList>

class TestKey : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(int num MEMBER num)
public:
    QString code;
    int num = 0;
};

class TestBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(double id MEMBER id)
public:
    double id = -1;
};

// Nine fields travel, the inherited id first; label, writeOnly and local stay out. Keep any as the
// last travelling one: recordUntypedField compares the end of the encoded bytes with that field's
// value.
class TestRecord : public TestBase {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool flag MEMBER flag)
    Q_PROPERTY(QDateTime when MEMBER when)
    Q_PROPERTY(QSharedPointer<TestKey> key MEMBER key)
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(QList<QSharedPointer<TestKey>> keys MEMBER keys)
    Q_PROPERTY(QVariant any MEMBER any)
    Q_PROPERTY(QString label READ label)
    Q_PROPERTY(QString writeOnly WRITE setWriteOnly)
    Q_PROPERTY(QString local MEMBER local STORED false)
public:
    QString name;
    int count = 0;
    bool flag = false;
    QDateTime when;
    QSharedPointer<TestKey> key;
    QVariantList items;
    QList<QSharedPointer<TestKey>> keys;
    QVariant any;
    QString local;
    QString written;
    QString label() const { return QStringLiteral("L:") + name; }
    void setWriteOnly(const QString& v) { written = v; }
};
