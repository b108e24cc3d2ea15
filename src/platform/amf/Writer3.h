#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/amf/Options.h"
#include "platform/amf/Value.h"

class QObject;

namespace nimbi::amf {

// Encodes AMF3 values. Repeated strings, repeated traits and the same record
// or amf::Object written again (same pointer) go out by reference, so cycles
// end. A QVariantMap is written as an anonymous dynamic object, a
// QVariantList as a dense array, a null QString or an invalid QDateTime as
// null; a record's list fields (and lists held in its untyped fields) go out
// as the protocol's list collection, a missing untyped field as null.
// Values with no AMF form throw EncodeError.
class Writer3 {
public:
    explicit Writer3(const Options& options = {});
    // Appends to `out`, which must outlive the writer.
    Writer3(QByteArray& out, const Options& options);

    void write(const QVariant& value);
    const QByteArray& data() const { return *out_; }
    // Empties the reference tables (the output stays).
    void reset();

    // One value, with fresh tables.
    static QByteArray encode(const QVariant& value, const Options& options = {});

private:
    void writeMarker(quint8 m) { out_->append(char(m)); }
    void writeU29(quint32 v);
    void writeDouble(double d);
    void writeInteger(qint64 v);
    void writeStringBody(const QString& s);
    void writeArray(const QVariantList& list);
    void writeArrayCollection(const QVariantList& list);
    void writeMap(const QVariantMap& map);
    void writeObject(const ObjectPtr& object);
    void writeMember(const detail::Slot& member);
    void writeText(const QString& s);
    void writeDate(const QDateTime& dt);
    void writeRecord(QObject* record);
    bool writeListCollection(const QVariant& v);
    void writeVector(const Vector& vector);
    void writeDictionary(const Dictionary& dictionary);
    bool writeReference(const void* identity);
    void writeString(const QString& s);
    void writeAnonymousTraits();

    // The texts written so far and their indexes in the string table: open
    // addressing over a power-of-two table, each entry keeping its hash, so
    // that a page of records costs one probe per text, seldom a comparison.
    class TextTable {
    public:
        // The index of `s` when it was entered before; otherwise enters it
        // under the next index and returns -1.
        int findOrAdd(const QString& s);
        qsizetype size() const { return count_; }
        void clear();

    private:
        struct Entry {
            QString text;
            size_t hash = 0;
            int index = -1;  // -1: empty
        };
        void grow();
        std::vector<Entry> entries_;
        qsizetype count_ = 0;
    };

    QByteArray own_;
    QByteArray* out_;
    Options options_;
    TextTable strings_;
    QHash<const void*, int> objects_;
    int objectCount_ = 0;
    QHash<QString, int> traits_;
    QHash<const void*, int> recordTraits_;
    // Traits of amf::Objects by a hash of alias and member names; the object
    // kept beside its traits index is the one first written with them.
    QMultiHash<size_t, QPair<int, ObjectPtr>> objectTraits_;
    int traitsCount_ = 0;
    int anonymousTraits_ = -1;
    int depth_ = 0;
};

}  // namespace nimbi::amf
