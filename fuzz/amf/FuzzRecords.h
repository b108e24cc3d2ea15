/*
 * Declares a QObject whose properties span numbers, text, dates, lists, variants and pointers to
 * its own class, and builds the one set of options, with that class registered as "R", that the
 * fuzz targets share for decoding and encoding.
 */
#pragma once

// A registered record class, so that the fuzzers reach the record paths
// (factory, member lookups per traits, conversions, typed pointer fields).

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QVariantList>
#include <cstdlib>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Errors.h"
#include "platform/amf/Options.h"
#include "platform/amf/Writer3.h"

class FuzzRecord : public QObject {
    Q_OBJECT
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(QString a MEMBER a)
    Q_PROPERTY(int b MEMBER b)
    Q_PROPERTY(bool c MEMBER c)
    Q_PROPERTY(QDateTime d MEMBER d)
    Q_PROPERTY(QVariantList e MEMBER e)
    Q_PROPERTY(QSharedPointer<FuzzRecord> f MEMBER f)
    Q_PROPERTY(QList<QSharedPointer<FuzzRecord>> g MEMBER g)
    Q_PROPERTY(QVariant h MEMBER h)
public:
    double id = -1;
    QString a;
    int b = 0;
    bool c = false;
    QDateTime d;
    QVariantList e;
    QSharedPointer<FuzzRecord> f;
    QList<QSharedPointer<FuzzRecord>> g;
    QVariant h;
};

inline const nimbi::amf::Options& fuzzOptions() {
    // Declared before the options, which keep its address, so it is constructed first and
    // destroyed after them.
    static nimbi::amf::ClassRegistry registry;
    // The lambda runs on the first call only, so later inputs don't register the class again.
    static nimbi::amf::Options options = [] {
        registry.registerClass<FuzzRecord>(QStringLiteral("R"));
        nimbi::amf::Options o;
        o.registry = &registry;
        return o;
    }();
    return options;
}
