#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/amf/Value.h"

class QSettings;

namespace nimbi::amf {

// Maps the class aliases of the wire to record classes (QObject subclasses
// whose wire fields are Q_PROPERTYs) and back.
//
// A record class is made known with registerType<T>() (its alias then comes
// from the settings file through loadAliases) or registerClass<T>(alias).
// Decoding builds a registered record with its factory (the no-argument
// constructor, parent-less) and hands it out as QSharedPointer<QObject>;
// record fields typed QSharedPointer<T> or QList<QSharedPointer<T>> for a
// registered T are converted automatically.
//
// The members that travel are the Q_PROPERTYs that are readable, writable
// and stored, inherited ones included (QObject's own objectName excepted).
// Read-only and write-only properties never travel.
//
// The registry is filled at start-up and only read afterwards.
class ClassRegistry {
public:
    using Factory = std::function<QObject*()>;

    struct Property {
        QMetaProperty meta;
        QString name;
        QMetaType type;
        enum Conversion { Same, String, Int, Double, Bool, DateTime, List, Variant, Other };
        Conversion conversion = Other;
        bool isList = false;  // written as the protocol's list collection
        int index = -1;       // meta.propertyIndex(), kept for the hot paths
        // The static meta-call of the class that declares the property, and
        // the property's index in that class: field reads and writes go
        // straight there, as the virtual meta-call would after walking down
        // the bases. (The function sits in the meta-object data that moc
        // fills, whose layout Qt keeps for every Qt 6 release.)
        QMetaObject::Data::StaticMetacallFunction metacall = nullptr;
        int localIndex = -1;
    };

    class ClassInfo {
    public:
        QString alias;
        QString className;  // as QMetaObject gives it, namespaces included
        const QMetaObject* metaObject = nullptr;
        Factory factory;
        QList<Property> properties;
        int indexOf(const QString& name) const { return index.value(name, -1); }

    private:
        friend class ClassRegistry;
        QHash<QString, int> index;
    };

    ClassRegistry();
    ~ClassRegistry();
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;

    // Makes T known; it travels once an alias is given (setAlias/loadAliases).
    template <class T>
    void registerType() {
        registerPointerTypes<T>();
        registerType(&T::staticMetaObject, [] { return static_cast<QObject*>(new T); });
    }
    template <class T>
    void registerClass(const QString& alias) {
        registerType<T>();
        setAlias(QString::fromLatin1(T::staticMetaObject.className()), alias);
    }
    void registerType(const QMetaObject* metaObject, Factory factory);
    void registerClass(const QString& alias, const QMetaObject* metaObject, Factory factory);

    // Gives a known class its alias. `className` is the full C++ name or the
    // name without namespaces. Throws std::invalid_argument for an unknown
    // class or an alias already given to another class.
    void setAlias(const QString& className, const QString& alias);

    // Reads `class name = alias` pairs from one settings group and applies
    // those whose class is known. Returns the keys naming no known class.
    QStringList loadAliases(QSettings& settings, const QString& group);

    // Known classes (full or short names) that have no alias yet.
    QStringList missingAliases(const QStringList& classNames) const;

    const ClassInfo* byAlias(const QString& alias) const;
    // The registered class of exactly this meta-object, or of its nearest
    // registered base when `orBase` is set.
    const ClassInfo* byMetaObject(const QMetaObject* metaObject, bool orBase = false) const;

    // The properties of `metaObject` that travel on the wire.
    static QList<QMetaProperty> travellingProperties(const QMetaObject* metaObject);

    // Sets one received member on a record, converting as the field's type
    // wants. Returns false (and leaves the field) when the value cannot be
    // converted.
    static bool writeMember(QObject* record, const Property& property, const QVariant& value);

    // Sets a field straight through the meta-object, without the copy of the
    // value that QMetaProperty::write makes: `data` points to a value of
    // exactly the property's type (a QVariant for a QVariant property).
    Q_ALWAYS_INLINE static void writeRaw(QObject* record, const Property& property,
                                         const void* data) {
        int status = -1;
        int flags = 0;
        void* argv[] = {const_cast<void*>(data), nullptr, &status, &flags};
        if (property.metacall)
            property.metacall(record, QMetaObject::WriteProperty, property.localIndex, argv);
        else
            QMetaObject::metacall(record, QMetaObject::WriteProperty, property.index, argv);
    }
    // Reads a field the same way into `out`, a value of the property's type.
    Q_ALWAYS_INLINE static void readRaw(QObject* record, const Property& property, void* out) {
        int status = -1;
        int flags = 0;
        void* argv[] = {out, nullptr, &status, &flags};
        if (property.metacall)
            property.metacall(record, QMetaObject::ReadProperty, property.localIndex, argv);
        else
            QMetaObject::metacall(record, QMetaObject::ReadProperty, property.index, argv);
    }

    // Turns a typed pointer or pointer list held in a QVariant
    // (QSharedPointer<T>, QList<QSharedPointer<T>> for a registered T) into
    // QSharedPointer<QObject> or QVariantList. Returns false when the
    // variant holds neither.
    static bool toGeneric(const QVariant& in, QVariant* out);

    // Sets a field typed QSharedPointer<T> (T registered) from a shared
    // record, cast as the registered conversion casts it: a record that is no
    // T leaves the field null.
    using PointerWriter = void (*)(QObject* record, const Property& property,
                                   const RecordPtr& value);
    // The writer for fields of `type`, or null when `type` is not a shared
    // pointer to a registered class.
    static PointerWriter pointerWriter(QMetaType type);

private:
    template <class T>
    static void registerPointerTypes() {
        using Ptr = QSharedPointer<T>;
        using PtrList = QList<QSharedPointer<T>>;
        QMetaType ptr = QMetaType::fromType<Ptr>();
        QMetaType list = QMetaType::fromType<PtrList>();
        if (QMetaType::hasRegisteredConverterFunction(ptr, QMetaType::fromType<RecordPtr>()))
            return;
        QMetaType::registerConverter<Ptr, RecordPtr>([](const Ptr& p) { return RecordPtr(p); });
        QMetaType::registerConverter<RecordPtr, Ptr>(
            [](const RecordPtr& p) { return qSharedPointerObjectCast<T>(p); });
        QMetaType::registerConverter<PtrList, QVariantList>([](const PtrList& l) {
            QVariantList out;
            out.reserve(l.size());
            for (const Ptr& p : l) out.append(p ? QVariant::fromValue(RecordPtr(p)) : null());
            return out;
        });
        QMetaType::registerConverter<QVariantList, PtrList>([](const QVariantList& l) {
            PtrList out;
            out.reserve(l.size());
            for (const QVariant& v : l) out.append(qSharedPointerObjectCast<T>(toRecord(v)));
            return out;
        });
        noteGenericTypes(ptr, list, [](QObject* record, const Property& p, const RecordPtr& v) {
            const Ptr typed = qSharedPointerObjectCast<T>(v);
            writeRaw(record, p, &typed);
        });
    }
    static void noteGenericTypes(QMetaType pointer, QMetaType list, PointerWriter writer);

    struct Data;
    std::unique_ptr<Data> d;
};

}  // namespace nimbi::amf
