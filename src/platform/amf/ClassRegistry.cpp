/*
 * Describes record classes for the AMF code: which properties travel, how a decoded value is
 * converted for each, and which alias names the class on the wire. Types are registered first,
 * since aliases attach to known classes; lookups then go by alias or by meta object, and
 * writeMember stores values using the conversion chosen at registration. Pointer and list types
 * are noted in tables shared by the whole process under a read-write lock. A registry's own maps
 * have no lock, so its setup belongs before concurrent use.
 */
#include "platform/amf/ClassRegistry.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QMutex>
#include <QReadWriteLock>
#include <QSet>
#include <QSettings>
#include <cmath>
#include <stdexcept>

namespace nimbi::amf {

Q_LOGGING_CATEGORY(lcRegistry, "nimbi.amf.registry")

namespace {

// Tables keyed by meta type id; the lock covers both, and every access in this file takes it.
struct GenericTypes {
    QReadWriteLock lock;
    QHash<int, ClassRegistry::PointerWriter> pointers;
    QSet<int> lists;
};

// A function-local static is built on first use, so types can be noted even during static
// initialisation.
GenericTypes& genericTypes() {
    static GenericTypes types;
    return types;
}

// "a::b::C" gives "C"; a name without "::" is returned whole.
QString shortName(const QString& className) {
    qsizetype at = className.lastIndexOf(QLatin1String("::"));
    return at < 0 ? className : className.mid(at + 2);
}

// Runs once per property at registration, and the result is stored. A list type therefore has to
// be noted before the class using it is registered, or the property stays Other with isList false.
ClassRegistry::Property::Conversion conversionFor(QMetaType type, bool* isList) {
    using P = ClassRegistry::Property;
    *isList = false;
    switch (type.id()) {
        case QMetaType::QString:
            return P::String;
        case QMetaType::Int:
            return P::Int;
        case QMetaType::Double:
            return P::Double;
        case QMetaType::Bool:
            return P::Bool;
        case QMetaType::QDateTime:
            return P::DateTime;
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
            *isList = true;
            return P::List;
        case QMetaType::QVariant:
            return P::Variant;
        default:
            break;
    }
    QReadLocker locker(&genericTypes().lock);
    if (genericTypes().lists.contains(type.id())) {
        *isList = true;
        return P::List;
    }
    return P::Other;
}

// int field from a number: truncated toward zero and wrapped to 32 bits;
// NaN and infinities give 0.
int toInt32(double d) {
    if (!std::isfinite(d)) return 0;
    // fmod keeps the sign, so negative values are shifted up by 2^32 before the unsigned cast.
    // 4294967301 gives 5; -1.5 truncates to -1, becomes 4294967295 and is returned as -1.
    double t = std::trunc(std::fmod(d, 4294967296.0));
    if (t < 0) t += 4294967296.0;
    return int(quint32(t));
}

}  // namespace

// The list owns the ClassInfo objects and the two hashes share its pointers. Nothing is removed
// from the list, so a pointer handed out by a lookup is valid as long as the registry lives.
struct ClassRegistry::Data {
    QList<ClassInfo*> classes;
    QHash<QString, ClassInfo*> byAlias;
    QHash<const QMetaObject*, ClassInfo*> byMeta;
    ~Data() { qDeleteAll(classes); }
};

ClassRegistry::ClassRegistry() : d(std::make_unique<Data>()) {}
ClassRegistry::~ClassRegistry() = default;

void ClassRegistry::noteGenericTypes(QMetaType pointer, QMetaType list, PointerWriter writer) {
    QWriteLocker locker(&genericTypes().lock);
    genericTypes().pointers.insert(pointer.id(), writer);
    genericTypes().lists.insert(list.id());
}

// Returns null for a type that was never noted as a pointer.
ClassRegistry::PointerWriter ClassRegistry::pointerWriter(QMetaType type) {
    QReadLocker locker(&genericTypes().lock);
    return genericTypes().pointers.value(type.id(), nullptr);
}

QList<QMetaProperty> ClassRegistry::travellingProperties(const QMetaObject* metaObject) {
    QList<QMetaProperty> out;
    // Starting after QObject's own properties leaves out objectName. Properties of base classes
    // come before those of derived ones, as Qt numbers them in that order.
    for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
        QMetaProperty p = metaObject->property(i);
        if (p.isReadable() && p.isWritable() && p.isStored()) out.append(p);
    }
    return out;
}

// The first registration wins: a repeated call changes nothing and its factory is ignored.
void ClassRegistry::registerType(const QMetaObject* metaObject, Factory factory) {
    if (d->byMeta.contains(metaObject)) return;
    auto* info = new ClassInfo;
    info->className = QString::fromLatin1(metaObject->className());
    info->metaObject = metaObject;
    info->factory = std::move(factory);
    for (const QMetaProperty& mp : travellingProperties(metaObject)) {
        Property p;
        p.meta = mp;
        p.name = QString::fromLatin1(mp.name());
        p.type = mp.metaType();
        p.index = mp.propertyIndex();
        // The static metacall of a class counts only the properties that class declares, hence the
        // separate local index. If A adds two properties to QObject and B derives from A, B's
        // first property has index 3 but local index 0.
        if (const QMetaObject* owner = mp.enclosingMetaObject()) {
            p.metacall = owner->d.static_metacall;
            p.localIndex = mp.relativePropertyIndex();
        }
        p.conversion = conversionFor(p.type, &p.isList);
        // Inserted before the append, so the size is the position the property is about to take.
        info->index.insert(p.name, int(info->properties.size()));
        info->properties.append(p);
    }
    d->classes.append(info);
    d->byMeta.insert(metaObject, info);
}

// If the alias is refused, setAlias throws and the type remains registered without it.
void ClassRegistry::registerClass(const QString& alias, const QMetaObject* metaObject,
                                  Factory factory) {
    registerType(metaObject, std::move(factory));
    setAlias(QString::fromLatin1(metaObject->className()), alias);
}

// Takes the full or the short class name; when several classes share a short name, the one
// registered first is used. All checks come before the first change, so a throw leaves the
// previous aliases intact.
void ClassRegistry::setAlias(const QString& className, const QString& alias) {
    ClassInfo* found = nullptr;
    for (ClassInfo* c : std::as_const(d->classes)) {
        if (c->className == className || shortName(c->className) == className) {
            found = c;
            break;
        }
    }
    if (!found)
        throw std::invalid_argument("AMF class registry: unknown class " + className.toStdString());
    if (alias.isEmpty())
        throw std::invalid_argument("AMF class registry: empty alias for " +
                                    className.toStdString());
    ClassInfo* other = d->byAlias.value(alias);
    if (other && other != found)
        throw std::invalid_argument("AMF class registry: alias " + alias.toStdString() +
                                    " already given to " + other->className.toStdString());
    // A class has one alias at a time: the old entry is dropped, and lookups by the old name then
    // find nothing. Setting the same alias again just reinserts it.
    if (!found->alias.isEmpty()) d->byAlias.remove(found->alias);
    found->alias = alias;
    d->byAlias.insert(alias, found);
}

// One bad entry does not stop the others. The returned keys cover everything setAlias refuses:
// unknown classes, empty aliases and aliases already taken by another class.
QStringList ClassRegistry::loadAliases(QSettings& settings, const QString& group) {
    QStringList unknown;
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys) {
        QString alias = settings.value(key).toString().trimmed();
        try {
            setAlias(key, alias);
        } catch (const std::invalid_argument& e) {
            qCWarning(lcRegistry) << e.what();
            unknown.append(key);
        }
    }
    settings.endGroup();
    return unknown;
}

QStringList ClassRegistry::missingAliases(const QStringList& classNames) const {
    QStringList missing;
    for (const QString& name : classNames) {
        bool ok = false;
        for (const ClassInfo* c : std::as_const(d->classes)) {
            // Looks at all classes, so a short name counts as covered once any class bearing it
            // has an alias.
            if ((c->className == name || shortName(c->className) == name) && !c->alias.isEmpty())
                ok = true;
        }
        if (!ok) missing.append(name);
    }
    return missing;
}

const ClassRegistry::ClassInfo* ClassRegistry::byAlias(const QString& alias) const {
    return d->byAlias.value(alias);
}

const ClassRegistry::ClassInfo* ClassRegistry::byMetaObject(const QMetaObject* metaObject,
                                                            bool orBase) const {
    // With orBase the search climbs to the nearest registered ancestor; without it the loop ends
    // after the exact class.
    for (const QMetaObject* m = metaObject; m; m = orBase ? m->superClass() : nullptr) {
        if (ClassInfo* c = d->byMeta.value(m)) return c;
    }
    return nullptr;
}

// When the type is in neither table, the result is false and *out is left untouched.
bool ClassRegistry::toGeneric(const QVariant& in, QVariant* out) {
    const int id = in.metaType().id();
    bool pointer, list;
    {
        // The lock is held just for the two lookups, so the conversions below run without it.
        QReadLocker locker(&genericTypes().lock);
        pointer = genericTypes().pointers.contains(id);
        list = !pointer && genericTypes().lists.contains(id);
    }
    if (pointer) {
        RecordPtr p;
        QMetaType::convert(in.metaType(), in.constData(), QMetaType::fromType<RecordPtr>(), &p);
        *out = p ? QVariant::fromValue(p) : null();
        return true;
    }
    if (list) {
        QVariantList l;
        QMetaType::convert(in.metaType(), in.constData(), QMetaType::fromType<QVariantList>(), &l);
        *out = l;
        return true;
    }
    return false;
}

// Tries the cheap exact match first, then the rules for missing values and numbers, and last Qt's
// general conversion. False means the value was not stored.
bool ClassRegistry::writeMember(QObject* record, const Property& p, const QVariant& value) {
    const int id = value.metaType().id();
    if (id == p.type.id()) {
        writeRaw(record, p, value.constData());
        return true;
    }
    // Must come before the missing check: a variant property keeps the value as received, missing
    // ones included.
    if (p.conversion == Property::Variant) {
        writeRaw(record, p, &value);
        return true;
    }
    const bool missing = isMissing(value);
    switch (p.conversion) {
        case Property::Same:
            break;
        case Property::String:
            if (missing) return p.meta.write(record, QString());
            break;
        case Property::Int:
            if (missing) return p.meta.write(record, 0);
            // Uses the truncating, wrapping conversion above, so 2.9 is stored as 2.
            if (id == QMetaType::Double) return p.meta.write(record, toInt32(value.toDouble()));
            if (id == QMetaType::Bool) return p.meta.write(record, value.toBool() ? 1 : 0);
            break;
        case Property::Double:
            // NaN keeps a missing number distinct from a real 0, whereas a missing int becomes 0.
            if (missing) return p.meta.write(record, std::nan(""));
            if (id == QMetaType::Int) return p.meta.write(record, double(value.toInt()));
            break;
        case Property::Bool:
            if (missing) return p.meta.write(record, false);
            if (id == QMetaType::Int || id == QMetaType::Double)
                return p.meta.write(record, value.toDouble() != 0);
            break;
        case Property::DateTime:
            if (missing) return p.meta.write(record, QDateTime());
            break;
        case Property::List:
            // A variant built from the type alone holds its default value, here an empty list.
            if (missing) return p.meta.write(record, QVariant(p.type));
            break;
        case Property::Variant:
            break;
        case Property::Other:
            if (missing) return p.meta.write(record, QVariant(p.type));
            break;
    }
    // Gives the conversion a constructed value of the target type to fill; if it fails, the record
    // is not written.
    QVariant converted(p.type);
    if (QMetaType::canConvert(value.metaType(), p.type) &&
        QMetaType::convert(value.metaType(), value.constData(), p.type, converted.data()))
        return p.meta.write(record, converted);
    return false;
}

}  // namespace nimbi::amf
