#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Options.h"
#include "platform/amf/StringCodec.h"
#include "platform/amf/Value.h"

namespace nimbi::amf {

class ByteInput;

// Decodes AMF3 values (see Value.h for what each becomes). The string,
// object and traits tables live as long as the reader, until reset(); a
// packet gives each header and message value a fresh reader. Every failure
// is a DecodeError with its kind and byte offset.
class Reader3 {
public:
    // `data` is not copied: it must outlive the reader.
    explicit Reader3(QByteArrayView data, const Options& options = {});
    ~Reader3();
    Reader3(const Reader3&) = delete;
    Reader3& operator=(const Reader3&) = delete;

    // One value at the current position.
    QVariant read();
    qsizetype position() const;
    bool atEnd() const;
    // Empties the three reference tables.
    void reset();

private:
    friend class Reader0;
    explicit Reader3(ByteInput& input);

    // How one sealed member of a registered record is written.
    struct Field {
        const ClassRegistry::Property* property = nullptr;  // null: not a field
        // Bit n set: a value with marker n goes straight into the field.
        quint32 direct = 0;
        // For a field holding a shared record of a registered class.
        ClassRegistry::PointerWriter writePointer = nullptr;
    };
    struct Traits {
        QString alias;
        QList<QString> names;
        bool dynamic = false;
        bool externalizable = false;
        // For externalizable traits: which class it is, told once from the alias.
        enum External : quint8 { Collection, Proxy, CompactMessage, Unknown };
        External external = Unknown;
        const ClassRegistry::ClassInfo* record = nullptr;
        std::vector<Field> fields;  // per sealed member, for a record
        // Member lists (sealed and dynamic names) of recent objects read with
        // these traits; a later object with the same names shares one.
        QList<QStringList> shapes;
        int nextShape = 0;
    };
    // The object table: one word per entry. A date (most entries of a page
    // of records) is kept as the offset of its 8 bytes, >= 0, and decoded
    // again when referenced, which few are; any other entry is ~index into
    // `held_`, the values that have an identity on the wire.
    struct Held {
        QVariant value;
        bool open = false;
    };
    // The entry of a list collection or object proxy whose value is still
    // being read.
    static constexpr qint64 OPEN_WRAPPER = std::numeric_limits<qint64>::min();

    QVariant readValue();
    void readSlot(detail::Slot& slot);
    void readItemInto(void* item);
    const QString& readString();
    const QString& readNewString(qsizetype len);
    void forgetStrings();
    [[noreturn]] Q_DECL_COLD_FUNCTION void badStringReference(qsizetype start, quint32 index) const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void unknownMarker(qsizetype start, quint8 marker) const;
    QVariant readObject(qsizetype start);
    void readMembers(Traits& traits, Object& target);
    void reserveMembers(detail::SlotArray& values, qsizetype room);
    void readMember(Object& target);
    static QStringList shapeFor(const Traits& traits, const QString& firstDynamic);
    static void keepShape(Traits& traits, const QStringList& names);
    static Field fieldFor(const ClassRegistry::Property& property);
    void readRecordMember(QObject* record, const Traits& traits, qsizetype i);
    bool readRecordReference(QObject* record, const Field& field);
    bool readField(QObject* record, const ClassRegistry::Property& property, quint8 marker);
    QVariant readExternal(const Traits& traits, qsizetype start);
    QVariant readCompactMessage(const QString& kind, qsizetype start);
    QVariant readArray(qsizetype start);
    QVariant readVector(quint8 marker, qsizetype start);
    QVariant readDictionary(qsizetype start);
    QVariant reference(quint32 index, qsizetype start);
    int openSlot();
    void dateSlot();
    void reserveTables();
    void closeSlot(int slot, const QVariant& value);
    void heldSlot(const QVariant& value);

    std::unique_ptr<ByteInput> own_;
    ByteInput* in_;
    const ClassRegistry* registry_;
    // Texts borrowed from `texts_`: dropped with forgetStrings(), never destroyed.
    std::vector<QString> strings_;
    quint32 stringCount_ = 0;
    std::vector<qint64> objects_;
    std::vector<Held> held_;
    TextBlock texts_;
    std::deque<Traits> traits_;
    bool tablesReserved_ = false;
    bool lastArrayCollection_ = false;
};

// Builds the registered record for `object`'s alias from its members, or
// returns `object` unchanged when the alias is not registered.
QVariant toRecordIfRegistered(const ObjectPtr& object, const ClassRegistry* registry);

}  // namespace nimbi::amf
