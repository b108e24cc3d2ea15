/*
 * Checks the AMF0 and AMF3 codec against fixed byte strings, in many cases both ways: values are
 * encoded and compared with the hex, and the hex is decoded and compared with the values. Most
 * AMF3 cases pass through the helpers encode3 and decode3, while Packet adds the envelope of
 * headers and messages. An Options with a ClassRegistry turns typed objects into records; without
 * one they decode to generic objects. Malformed input has to raise a DecodeError, often at an
 * exact byte offset, so moving a check inside a reader can change results here.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cmath>

#include "BackReferences.h"
#include "FuzzRecords.h"
#include "TestRecords.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Errors.h"
#include "platform/amf/Packet.h"
#include "platform/amf/Reader0.h"
#include "platform/amf/Reader3.h"
#include "platform/amf/Writer0.h"
#include "platform/amf/Writer3.h"

using namespace nimbi::amf;

namespace {

// QByteArray::fromHex skips whatever is not a hex digit, which lets the fixtures use spaces and
// split literals. A mistyped digit is dropped just as quietly and shifts the bytes after it.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

// Reads one value from the start of the bytes and lets a DecodeError through to the caller. Bytes
// left over give a warning, not a failure, so a test that cares about them has to check atEnd()
// itself.
QVariant decode3(const QByteArray& bytes, const Options& options = {}) {
    Reader3 r(bytes, options);
    QVariant v = r.read();
    if (!r.atEnd()) qWarning("decode3: %lld bytes left", qlonglong(bytes.size() - r.position()));
    return v;
}

QByteArray encode3(const QVariant& v, const Options& options = {}) {
    return Writer3::encode(v, options);
}

// Builds an inline AMF3 string: length * 2 + 1, then the text, so "id" gives 05 69 64. The length
// must fit one byte, which limits the text to 63 UTF-8 bytes. It writes no references, so a text
// repeated within one value has to be spelled as a reference by hand.
QByteArray amfString(const QString& s) {
    QByteArray utf8 = s.toUtf8();
    return QByteArray(1, char(utf8.size() << 1 | 1)) + utf8;
}

// The envelope takes 20 bytes: version 3, no headers, one message, target "null", response "/1"
// and the length 0xE8 = 232, which makes 252 in total. The body is an AMF0 list of one item (0A 00
// 00 00 01) that switches to AMF3 with 11. In the object header, 81 13 is 147 = 9 << 4 | 3: nine
// sealed members with inline traits.
const char* REQUEST_PACKET =
    "00 03 00 00 00 01 00 04 6e 75 6c 6c 00 02 2f 31 00 00 00 e8 0a 00 00 00 01 11 0a 81 13 4f 66 "
    "6c"
    "65 78 2e 6d 65 73 73 61 67 69 6e 67 2e 6d 65 73 73 61 67 65 73 2e 52 65 6d 6f 74 69 6e 67 4d "
    "65"
    "73 73 61 67 65 09 62 6f 64 79 11 63 6c 69 65 6e 74 49 64 17 64 65 73 74 69 6e 61 74 69 6f 6e "
    "0f"
    "68 65 61 64 65 72 73 13 6d 65 73 73 61 67 65 49 64 13 6f 70 65 72 61 74 69 6f 6e 0d 73 6f 75 "
    "72"
    "63 65 13 74 69 6d 65 73 74 61 6d 70 15 74 69 6d 65 54 6f 4c 69 76 65 09 09 01 06 03 75 06 03 "
    "70"
    "06 05 66 72 03 01 06 17 75 73 65 72 53 65 72 76 69 63 65 0a 0b 01 15 44 53 45 6e 64 70 6f 69 "
    "6e"
    "74 06 0d 6d 79 2d 61 6d 66 01 06 49 30 30 30 30 30 30 30 30 2d 30 30 30 30 2d 30 30 30 30 2d "
    "30"
    "30 30 30 2d 30 30 30 30 30 30 30 30 30 30 30 31 06 0b 6c 6f 67 69 6e 01 04 00 04 00";

// One header and one message. The header's length 0x13 = 19 covers the marker, a two-byte length
// and 16 characters. The message length 0x81 = 129 covers an AMF3 object that stands directly as
// the body, not inside a list as in the request; its header 33 means three sealed members.
const char* ANSWER_PACKET =
    "00 03 00 01 00 12 41 70 70 65 6e 64 54 6f 47 61 74 65 77 61 79 55 72 6c 00 00 00 00 13 02 00 "
    "10"
    "3b 6a 73 65 73 73 69 6f 6e 69 64 3d 41 42 43 44 00 01 00 0b 2f 31 2f 6f 6e 52 65 73 75 6c 74 "
    "00"
    "04 6e 75 6c 6c 00 00 00 81 11 0a 33 55 66 6c 65 78 2e 6d 65 73 73 61 67 69 6e 67 2e 6d 65 73 "
    "73"
    "61 67 65 73 2e 41 63 6b 6e 6f 77 6c 65 64 67 65 4d 65 73 73 61 67 65 09 62 6f 64 79 1b 63 6f "
    "72"
    "72 65 6c 61 74 69 6f 6e 49 64 0f 68 65 61 64 65 72 73 06 05 4f 4b 06 49 30 30 30 30 30 30 30 "
    "30"
    "2d 30 30 30 30 2d 30 30 30 30 2d 30 30 30 30 2d 30 30 30 30 30 30 30 30 30 30 30 31 0a 0b 01 "
    "09"
    "44 53 49 64 06 07 41 42 43 01";

// Sent as messageId in REQUEST_PACKET and returned as correlationId in ANSWER_PACKET, so a change
// here needs both hex texts changed. Its 36 characters give the length byte 49 (36 * 2 + 1).
const QString MESSAGE_ID = QStringLiteral("00000000-0000-0000-0000-000000000001");

}  // namespace

// Qt Test finds the tests through the meta-object: each private slot runs as a test, except that a
// slot ending in _data supplies the rows for the slot of the same name. A new test has to be
// declared here to run.
class TestAmfCodec : public QObject {
    Q_OBJECT

private slots:
    void integers_data();
    void integers();
    void scalarFixtures_data();
    void scalarFixtures();
    void repeatedStringsGoByReference();
    void referenceTablesNumbering();
    void encoderCountsEveryComplexValue();
    void traitsFixtures();
    void requestPacketFixture();
    void answerPacketFixture();
    void packetLengthsAndFlags();
    void unregisteredTypedObjectRoundTrip();
    void cycleThroughTypedObject();
    void objectsOfOneTraitsWithOtherMembers();
    void compactMessages();
    void externalizableLists();
    void records();
    void recordUntypedField_data();
    void recordUntypedField();
    void recordConversions();
    void recordFieldsFromTheWire_data();
    void recordFieldsFromTheWire();
    void recordPointerFields_data();
    void recordPointerFields();
    void registryAliasesFromSettings();
    void lenientStrings();
    void decodedTextsStayApart();
    void objectMembersKeepTheirValues();
    void supplementaryCharacters();
    void amf0Values();
    void vectorsAndDictionaries();
    void malformed_data();
    void malformed();
    void malformedPackets_data();
    void malformedPackets();
    void allocationIsBounded();
    void largeContainersDecode();
    void fuzzRegressions();
};

// The rows sit on the edges of the U29 form, where the first three bytes carry 7 bits each and a
// fourth carries 8. 128 needs a second byte: 81 00. The signed range is -2^28 to 2^28-1; one step
// beyond either end the value travels as a double, marker 05.
void TestAmfCodec::integers_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0") << qint64(0) << hex("04 00");
    QTest::newRow("127") << qint64(127) << hex("04 7F");
    QTest::newRow("128") << qint64(128) << hex("04 81 00");
    QTest::newRow("16383") << qint64(16383) << hex("04 FF 7F");
    QTest::newRow("16384") << qint64(16384) << hex("04 81 80 00");
    QTest::newRow("2097151") << qint64(2097151) << hex("04 FF FF 7F");
    // The first value of four bytes. Cut into 7, 7, 7 and 8 bits, 2^21 gives 0, 64, 0 and 0; with
    // the continuation bit on the first three that is 80 C0 80 00.
    QTest::newRow("2097152") << qint64(2097152) << hex("04 80 C0 80 00");
    QTest::newRow("2^28-1") << qint64(268435455) << hex("04 BF FF FF FF");
    QTest::newRow("-1") << qint64(-1) << hex("04 FF FF FF FF");
    // Negative numbers are two's complement in 29 bits: -2^28 becomes 2^29 - 2^28 = 2^28, whose
    // top seven bits are 64, hence C0.
    QTest::newRow("-2^28") << qint64(-268435456) << hex("04 C0 80 80 00");
    QTest::newRow("2^28 as double") << qint64(268435456) << hex("05 41 B0 00 00 00 00 00 00");
    QTest::newRow("-2^28-1 as double") << qint64(-268435457) << hex("05 C1 B0 00 00 01 00 00 00");
}

void TestAmfCodec::integers() {
    QFETCH(qint64, value);
    QFETCH(QByteArray, bytes);
    // Passes an int wherever the value fits one. That holds for 2^28 too, so the encoder has to
    // choose the double by range and not by the type it was given.
    const QVariant v =
        (value >= INT_MIN && value <= INT_MAX) ? QVariant(int(value)) : QVariant(value);
    QCOMPARE(encode3(v).toHex(' '), bytes.toHex(' '));
    QCOMPARE(decode3(bytes).toLongLong(), value);
    // toLongLong() would hide a double, so the type is checked too: marker 04 has to decode to an
    // int.
    if (bytes[0] == 0x04) QCOMPARE(decode3(bytes).metaType().id(), QMetaType::Int);
}

// Container headers in these rows: 09 09 is a list of four (4 * 2 + 1), and the 01 after it is the
// empty key that ends the keyed part. 0A 0B 01 opens an anonymous dynamic object without sealed
// members, and its closing 01 is the empty name that ends the dynamic ones.
void TestAmfCodec::scalarFixtures_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("undefined") << QVariant() << hex("00");
    QTest::newRow("null") << null() << hex("01");
    QTest::newRow("false") << QVariant(false) << hex("02");
    QTest::newRow("true") << QVariant(true) << hex("03");
    QTest::newRow("login") << QVariant(QStringLiteral("login")) << hex("06 0B 6C 6F 67 69 6E");
    QTest::newRow("empty string") << QVariant(QStringLiteral("")) << hex("06 01");
    QTest::newRow("1.0") << QVariant(1.0) << hex("05 3F F0 00 00 00 00 00 00");
    QTest::newRow("epoch") << QVariant(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC))
                           << hex("08 01 00 00 00 00 00 00 00 00");
    QTest::newRow("date 2024") << QVariant(QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC))
                               << hex("08 01 42 78 BC FE 56 87 B0 00");
    QTest::newRow("empty object") << QVariant(QVariantMap()) << hex("0A 0B 01 01");
    QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02", 2)) << hex("0C 05 01 02");
    QTest::newRow("login args") << QVariant(QVariantList{QStringLiteral("u"), QStringLiteral("p"),
                                                         QStringLiteral("fr"), true})
                                << hex("09 09 01 06 03 75 06 03 70 06 05 66 72 03");
    QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("a"), 1}})
                         << hex("0A 0B 01 03 61 04 01 01");
}

// Encodes each row's value and decodes its bytes. The checks after the comparison are fixed ones
// that run again with each row that is not a map.
void TestAmfCodec::scalarFixtures() {
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encode3(value).toHex(' '), bytes.toHex(' '));
    const QVariant back = decode3(bytes);
    if (value.metaType().id() == QMetaType::QVariantMap) {
        // Anonymous objects decode to amf::Object, which reads as a map.
        QCOMPARE(back.metaType(), QMetaType::fromType<ObjectPtr>());
        QVERIFY(toObject(back)->alias().isEmpty());
        QCOMPARE(back.toMap(), value.toMap());
        return;
    }
    // Types are compared first because QVariant equality converts between number types: an int 1
    // equals a double 1.0.
    QCOMPARE(back.metaType(), value.metaType());
    QCOMPARE(back, value);
    // QDateTime equality compares instants, so a local time for the same moment would pass the
    // comparison above.
    if (value.metaType().id() == QMetaType::QDateTime)
        QCOMPARE(back.toDateTime().timeSpec(), Qt::UTC);

    // NaN, and the null QString (a missing field) going out as null.
    QCOMPARE(encode3(std::nan("")).toHex(' '), hex("05 7F F8 00 00 00 00 00 00").toHex(' '));
    QVERIFY(std::isnan(decode3(hex("05 7F F8 00 00 00 00 00 00")).toDouble()));
    QCOMPARE(encode3(QString()), hex("01"));
    QCOMPARE(encode3(QDateTime()), hex("01"));
    // An empty text must not decode to a null QString: the encoder writes a null one as null (01),
    // and the text would change its type on the way back out.
    QVERIFY(!decode3(hex("06 01")).toString().isNull());
}

void TestAmfCodec::repeatedStringsGoByReference() {
    const QVariantList list{QStringLiteral("login"), QStringLiteral(""), QStringLiteral("login")};
    // The empty string never takes a table slot, so "login" stays index 0.
    QCOMPARE(encode3(list).toHex(' '), hex("09 07 01 06 0B 6C 6F 67 69 6E 06 01 06 00").toHex(' '));
    // The reader's side of the same rule. A reference is the index * 2, so 06 00 means entry 0; it
    // yields "a", which shows that the empty string before it took no entry.
    QCOMPARE(decode3(hex("09 07 01 06 01 06 03 61 06 00")),
             QVariant(QVariantList{QStringLiteral(""), QStringLiteral("a"), QStringLiteral("a")}));
    // Member names and class names share the string table with values.
    QVariant v = decode3(hex("09 05 01 0A 13 03 61 03 62 04 05 06 02"));
    // In the object header, 13 means inline traits with one sealed member. The class name "a"
    // takes string entry 0 and the member name "b" entry 1, so the closing 06 02 (1 * 2) reads as
    // "b".
    ObjectPtr o = toObject(v.toList()[0]);
    QVERIFY(o);
    QCOMPARE(o->alias(), QStringLiteral("a"));
    QCOMPARE(o->value(QStringLiteral("b")), QVariant(5));
    QCOMPARE(v.toList()[1], QVariant(QStringLiteral("b")));
}

void TestAmfCodec::referenceTablesNumbering() {
    // Array (slot 0), date (1), XML (2), byte array (3), typed object "Foo"
    // (4), then a reference to slot 4, one to the date and one to the XML.
    const QByteArray bytes =
        hex("09 0F 01 08 01 00 00 00 00 00 00 00 00 0B 05 3C 61 0C 03 07 0A 03 07 46 6F 6F"
            " 0A 08 08 02 0B 04");
    // The outer array holds slot 0, so list[n] sits in slot n + 1 for the first four items. The
    // references are slot * 2: 0A 08 is slot 4, 08 02 slot 1 and 0B 04 slot 2.
    const QVariantList list = decode3(bytes).toList();
    QCOMPARE(list.size(), 7);
    QCOMPARE(list[1], QVariant(QStringLiteral("<a")));
    QCOMPARE(list[2], QVariant(QByteArray("\x07", 1)));
    ObjectPtr foo = toObject(list[3]);
    QVERIFY(foo);
    QCOMPARE(foo->alias(), QStringLiteral("Foo"));
    // Compares pointers: a reference has to give the same object, not an equal copy.
    QCOMPARE(toObject(list[4]).get(), foo.get());  // same identity
    QCOMPARE(list[5].toDateTime(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    QCOMPARE(list[6], list[1]);

    // Fresh tables for each header and message value of a packet: the same
    // reference in the second message is out of range.
    QByteArray packet =
        hex("00 03 00 00 00 02 00 01 61 00 00 00 00 00 05 11 06 05 68 69"
            " 00 01 62 00 00 00 00 00 03 11 06 00");
    try {
        Packet::decode(packet);
        QFAIL("reference across messages accepted");
    } catch (const DecodeError& e) {
        QCOMPARE(e.kind(), DecodeError::BadReference);
        // Offsets count from the start of the packet, even for an AMF3 value inside a message. The
        // bad index is the packet's last byte.
        QCOMPARE(e.offset(), packet.size() - 1);
    }
}

// Reader and writer have to number complex values alike, or a later reference lands on the wrong
// one. Dates, byte arrays and XML take a slot just as lists and objects do, even when nothing
// refers to them.
void TestAmfCodec::encoderCountsEveryComplexValue() {
    auto foo = ObjectPtr::create(QStringLiteral("Foo"));
    const QVariantList list{QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                            QVariantList{},
                            QByteArray("x"),
                            QVariant::fromValue(Xml{QStringLiteral("<a/>")}),
                            QVariant::fromValue(foo),
                            QVariant::fromValue(foo)};
    // Slots: outer array 0, date 1, inner array 2, bytes 3, XML 4, Foo 5.
    const QByteArray bytes = encode3(list);
    // Slot 5 is written as 5 * 2 = 0A behind the object marker 0A. An encoder that left one of the
    // earlier values uncounted would write 0A 08 here.
    QVERIFY2(bytes.endsWith(hex("0A 0A")), bytes.toHex(' ').constData());
    const QVariantList back = decode3(bytes).toList();
    QCOMPARE(toObject(back[5]).get(), toObject(back[4]).get());
}

void TestAmfCodec::traitsFixtures() {
    // Called twice to get two separate objects with the same class and member names. Using one
    // object twice would produce an object reference and leave the traits reference untested.
    auto nine = [] {
        auto o = ObjectPtr::create(QStringLiteral("T"));
        for (int i = 0; i < 9; ++i) o->insert(QString(QChar('a' + i)), i);
        return o;
    };
    const QByteArray bytes =
        encode3(QVariantList{QVariant::fromValue(nine()), QVariant::fromValue(nine())});
    // 81 13 is 147 = 9 << 4 | 3: nine sealed members, inline traits. Nine is also enough to push
    // the header into a second byte.
    QVERIFY(bytes.startsWith(hex("09 05 01 0A 81 13 03 54")));
    // 0A 01 is an object whose traits are entry 0 (0 << 2 | 1). The search starts behind the first
    // object's header, and from there on the values follow without any names.
    const qsizetype second = bytes.indexOf(hex("0A 01"), 10);
    QVERIFY(second > 0);
    QCOMPARE(bytes.mid(second + 2).toHex(' '),
             hex("04 00 04 01 04 02 04 03 04 04 04 05 04 06 04 07 04 08").toHex(' '));

    // Empty list collection.
    const QByteArray ac =
        hex("0A 07 43") + QByteArrayLiteral("flex.messaging.io.ArrayCollection") + hex("09 01 01");
    // 0A 07 marks an externalizable class with inline traits, and 43 is the 33-character name's
    // length. The wrapped array follows as a value of its own; on decoding, the wrapper falls away
    // and a plain list is left.
    QCOMPARE(encode3(QVariant::fromValue(ArrayCollection{})).toHex(' '), ac.toHex(' '));
    QCOMPARE(decode3(ac), QVariant(QVariantList{}));
}

void TestAmfCodec::requestPacketFixture() {
    // Sealed members go out in the order of insertion, so the insert calls below have to follow
    // the order of names in REQUEST_PACKET.
    auto message = ObjectPtr::create(QStringLiteral("flex.messaging.messages.RemotingMessage"));
    message->insert(QStringLiteral("body"), QVariantList{QStringLiteral("u"), QStringLiteral("p"),
                                                         QStringLiteral("fr"), true});
    message->insert(QStringLiteral("clientId"), null());
    message->insert(QStringLiteral("destination"), QStringLiteral("userService"));
    message->insert(QStringLiteral("headers"),
                    QVariantMap{{QStringLiteral("DSEndpoint"), QStringLiteral("my-amf")}});
    message->insert(QStringLiteral("messageId"), MESSAGE_ID);
    message->insert(QStringLiteral("operation"), QStringLiteral("login"));
    message->insert(QStringLiteral("source"), null());
    message->insert(QStringLiteral("timestamp"), 0);
    message->insert(QStringLiteral("timeToLive"), 0);

    Packet packet;
    // The list becomes the AMF0 array around the call's arguments, and Amf3Value makes the writer
    // put the switch marker 11 in front of the message.
    packet.messages.append(
        PacketMessage{QStringLiteral("null"), QStringLiteral("/1"),
                      QVariantList{QVariant::fromValue(Amf3Value{QVariant::fromValue(message)})}});
    const QByteArray expected = hex(REQUEST_PACKET);
    QCOMPARE(expected.size(), 252);
    QCOMPARE(packet.encode().toHex(' '), expected.toHex(' '));

    // The same bytes through a pre-encoded body.
    packet.messages[0].body = QVariantList{
        QVariant::fromValue(EncodedAmf3{Writer3::encode(QVariant::fromValue(message))})};
    // Encoded text and objects are numbered from fresh tables in each body, which is why bytes
    // prepared by Writer3 beforehand can stand in for the value without a difference.
    QCOMPARE(packet.encode().toHex(' '), expected.toHex(' '));

    const Packet back = Packet::decode(expected);
    QCOMPARE(back.version, 3);
    QCOMPARE(back.messages.size(), 1);
    QCOMPARE(back.messages[0].targetUri, QStringLiteral("null"));
    QCOMPARE(back.messages[0].responseUri, QStringLiteral("/1"));
    const ObjectPtr decoded = toObject(back.messages[0].body.toList().value(0));
    QVERIFY(decoded);
    QCOMPARE(decoded->memberNames(), message->memberNames());
    QCOMPARE(decoded->value(QStringLiteral("headers")).toMap().value(QStringLiteral("DSEndpoint")),
             QVariant(QStringLiteral("my-amf")));
    // clientId is present as null, which differs from a member that is missing and reads as an
    // invalid QVariant.
    QVERIFY(isNull(decoded->value(QStringLiteral("clientId"))));
}

// The header value is plain AMF0 while the body switches to AMF3. Since the body is the object
// itself, toObject() works on it directly, where the request needs the first item of a list.
void TestAmfCodec::answerPacketFixture() {
    const QByteArray bytes = hex(ANSWER_PACKET);
    QCOMPARE(bytes.size(), 202);
    const Packet p = Packet::decode(bytes);
    QCOMPARE(p.headers.size(), 1);
    QCOMPARE(p.headers[0].name, QStringLiteral("AppendToGatewayUrl"));
    QCOMPARE(p.headers[0].mustUnderstand, false);
    QCOMPARE(p.headers[0].value, QVariant(QStringLiteral(";jsessionid=ABCD")));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].targetUri, QStringLiteral("/1/onResult"));
    QCOMPARE(p.messages[0].responseUri, QStringLiteral("null"));
    // No registry is passed, so the acknowledgement comes back as a generic object that keeps its
    // alias and the member order of the wire.
    const ObjectPtr ack = toObject(p.messages[0].body);
    QVERIFY(ack);
    QCOMPARE(ack->alias(), ACKNOWLEDGE_MESSAGE_ALIAS);
    QCOMPARE(ack->memberNames(),
             QStringList({QStringLiteral("body"), QStringLiteral("correlationId"),
                          QStringLiteral("headers")}));
    QCOMPARE(ack->value(QStringLiteral("body")), QVariant(QStringLiteral("OK")));
    QCOMPARE(ack->value(QStringLiteral("correlationId")), QVariant(MESSAGE_ID));
    QCOMPARE(ack->value(QStringLiteral("headers")).toMap().value(QStringLiteral("DSId")),
             QVariant(QStringLiteral("ABC")));
}

void TestAmfCodec::packetLengthsAndFlags() {
    // Unknown length (0xFFFFFFFF), a must-understand header, version 0, and a
    // declared length longer than its value (the rest is skipped).
    const QByteArray bytes =
        hex("00 00 00 01 00 01 68 01 FF FF FF FF 01 01"
            " 00 01 00 01 74 00 00 00 00 00 04 05 00 00 00");
    // With an unknown length the value's own end decides where the header stops. The message
    // declares 4 bytes but its null takes one, so the reader has to step over three more to find
    // the packet's end.
    const Packet p = Packet::decode(bytes);
    QCOMPARE(p.version, 0);
    QCOMPARE(p.headers.size(), 1);
    QVERIFY(p.headers[0].mustUnderstand);
    QCOMPARE(p.headers[0].value, QVariant(true));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].responseUri, QStringLiteral(""));
    QVERIFY(isNull(p.messages[0].body));

    Packet out;
    out.headers.append(PacketHeader{QStringLiteral("h"), true, QStringLiteral("v")});
    // The writer fills in real lengths: 02 00 01 76 is the AMF0 text "v", four bytes. The version
    // is the default 3, and the last two bytes say that there are no messages.
    QCOMPARE(out.encode().toHex(' '),
             hex("00 03 00 01 00 01 68 01 00 00 00 04 02 00 01 76 00 00").toHex(' '));
}

void TestAmfCodec::unregisteredTypedObjectRoundTrip() {
    // Sealed members b, a (wire order, not sorted), a list collection member,
    // then dynamic member z; the same object again by reference.
    QByteArray bytes = hex("09 05 01 0A 2B 07 46 6F 6F 03 62 03 61 06 03 78 0A 07 43") +
                       QByteArrayLiteral("flex.messaging.io.ArrayCollection") +
                       hex("09 03 01 04 01 03 7A 03 01 0A 02");
    // 2B is 2 << 4 | 0B: two sealed members, dynamic, inline traits. The closing 0A 02 refers to
    // slot 1, the object itself, as slot 0 is the outer list.
    const QVariantList list = decode3(bytes).toList();
    const ObjectPtr o = toObject(list[0]);
    QVERIFY(o);
    QCOMPARE(o->alias(), QStringLiteral("Foo"));
    QVERIFY(o->isDynamic());
    QCOMPARE(o->sealedCount(), 2);
    QCOMPARE(o->memberNames(),
             QStringList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("z")}));
    // Reads as a plain list, yet the comparison of the bytes below holds: the object remembers
    // that the member came as a list collection and writes it as one again.
    QCOMPARE(o->value(QStringLiteral("a")), QVariant(QVariantList{1}));
    QCOMPARE(toObject(list[1]).get(), o.get());
    QCOMPARE(encode3(list).toHex(' '), bytes.toHex(' '));

    // Through AMF0 as well: the typed object keeps its alias and order.
    QByteArray amf0;
    // Writer0 writes into the array it is given, so amf0 has to outlive it.
    Writer0(amf0).write(list[0]);
    Reader0 r(amf0);
    const ObjectPtr o0 = toObject(r.read());
    QVERIFY(o0);
    QCOMPARE(o0->alias(), QStringLiteral("Foo"));
    QCOMPARE(o0->memberNames(), o->memberNames());
}

void TestAmfCodec::cycleThroughTypedObject() {
    // Foo{self: <ref 0>}: the back edge is held weakly, so nothing leaks.
    const QByteArray bytes = hex("0A 13 07 46 6F 6F 09 73 65 6C 66 0A 00");
    // Declared outside the block so that it can be asked after the last strong pointer is gone. A
    // strong back edge would keep Foo alive through itself.
    WeakObjectPtr weak;
    {
        const ObjectPtr o = toObject(decode3(bytes));
        QVERIFY(o);
        const QVariant self = o->value(QStringLiteral("self"));
        QCOMPARE(self.metaType(), QMetaType::fromType<WeakObjectPtr>());
        QCOMPARE(toObject(self).get(), o.get());
        // Encoding follows the weak edge and finds the object already in the table, so it writes
        // the reference 0A 00 again instead of recursing without end.
        QCOMPARE(encode3(QVariant::fromValue(o)).toHex(' '), bytes.toHex(' '));
        weak = o;
    }
    QVERIFY(weak.isNull());

    // A list that holds itself has no form here: an error, not a crash.
    try {
        decode3(hex("09 03 01 09 00"));
        QFAIL("self-holding list accepted");
    } catch (const DecodeError& e) {
        QCOMPARE(e.kind(), DecodeError::UnsupportedCycle);
        // Byte 3 is the marker of the inner reference, not its index at byte 4.
        QCOMPARE(e.offset(), 3);
    }
}

// Anonymous objects all share one traits block; their dynamic members differ
// from object to object and nest, and each keeps its own.
void TestAmfCodec::objectsOfOneTraitsWithOtherMembers() {
    const QDateTime day = QDateTime::fromMSecsSinceEpoch(86400000, Qt::UTC);
    const QVariantMap inner{{QStringLiteral("a"), 2}, {QStringLiteral("z"), day}};
    // Neighbours agree, differ or run short on purpose: items 0 and 1 have the same names, item 2
    // has another, item 3 stops after b, item 4 has none, and item 5 has all three again. A reader
    // that carried names over from the object before would go wrong on one of them.
    const QVariantList sent{
        QVariantMap{{QStringLiteral("a"), 1},
                    {QStringLiteral("b"), QStringLiteral("x")},
                    {QStringLiteral("c"), inner}},
        QVariantMap{{QStringLiteral("a"), 3},
                    {QStringLiteral("b"), QStringLiteral("y")},
                    {QStringLiteral("c"), inner}},
        QVariantMap{{QStringLiteral("q"), true}},
        QVariantMap{{QStringLiteral("a"), 5}, {QStringLiteral("b"), QStringLiteral("x")}},
        QVariantMap{},
        QVariantMap{{QStringLiteral("a"), 6},
                    {QStringLiteral("b"), QStringLiteral("w")},
                    {QStringLiteral("c"), QVariantMap{}}}};
    const QVariantList list = decode3(encode3(sent)).toList();
    QCOMPARE(list.size(), sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const ObjectPtr o = toObject(list[i]);
        QVERIFY(o);
        // A QVariantMap iterates in sorted key order and is written that way, so the names can be
        // compared as lists.
        QCOMPARE(o->memberNames(), sent[i].toMap().keys());
        QCOMPARE(o->memberCount(), sent[i].toMap().size());
        QCOMPARE(list[i].toMap().value(QStringLiteral("a")),
                 sent[i].toMap().value(QStringLiteral("a")));
        QCOMPARE(list[i].toMap().value(QStringLiteral("b")),
                 sent[i].toMap().value(QStringLiteral("b")));
    }
    const ObjectPtr nested = toObject(toObject(list[1])->value(QStringLiteral("c")));
    QVERIFY(nested);
    QCOMPARE(nested->memberNames(), QStringList({QStringLiteral("a"), QStringLiteral("z")}));
    QCOMPARE(nested->value(QStringLiteral("z")).toDateTime(), day);

    // A date member of one object referenced from the next.
    const QVariantList dates =
        decode3(hex("09 05 01 0A 0B 01 03 64 08 01 41 94 99 70 00 00 00 00 01"
                    " 0A 01 00 08 04 01"))
            .toList();
    // The list is slot 0, the first object 1 and its date 2, so the second object's 08 04 refers
    // to that date. The 00 before it is the member name "d" by reference, string entry 0.
    QCOMPARE(dates.size(), 2);
    QCOMPARE(dates[0].toMap().value(QStringLiteral("d")).toDateTime(), day);
    QCOMPARE(dates[1].toMap().value(QStringLiteral("d")).toDateTime(), day);

    // A member added to one object leaves the others as decoded; a value
    // copied from the object itself survives the object's growing.
    const ObjectPtr first = toObject(list[0]);
    first->insertDynamic(QStringLiteral("d"), 9);
    for (int i = 0; i < 8; ++i)
        first->insertDynamic(QStringLiteral("e%1").arg(i), first->valueAt(1));
    // The decoded a, b and c, then d, then e0 to e7: 3 + 1 + 8 = 12.
    QCOMPARE(first->memberNames().size(), 12);
    QCOMPARE(first->value(QStringLiteral("e7")), QVariant(QStringLiteral("x")));
    QCOMPARE(toObject(list[1])->memberNames(),
             QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QCOMPARE(toObject(list[1])->value(QStringLiteral("d")), QVariant());
}

void TestAmfCodec::compactMessages() {
    // Sixteen raw bytes have to come out as upper-case hex in groups of 8, 4, 4, 4 and 12 digits.
    // Two different ids make it visible if messageId and correlationId change places.
    const QByteArray uuid1 = hex("0123456789ABCDEF0123456789ABCDEF");
    const QByteArray uuid2 = hex("FEDCBA9876543210FEDCBA9876543210");
    // DSK: flags 81 02 (body; messageId as bytes), body "OK", message id bytes;
    // async flags 02 (correlationId as bytes); ack flags 00.
    QByteArray dsk = hex("0A 07 07 44 53 4B 81 02 06 05 4F 4B 0C 21") + uuid1 + hex("02 0C 21") +
                     uuid2 + hex("00");
    ObjectPtr ack = toObject(decode3(dsk));
    QVERIFY(ack);
    // A compact message decodes under the alias of its long form, so code that reads messages need
    // not know which form was sent.
    QCOMPARE(ack->alias(), ACKNOWLEDGE_MESSAGE_ALIAS);
    QCOMPARE(ack->value(QStringLiteral("body")), QVariant(QStringLiteral("OK")));
    QCOMPARE(ack->value(QStringLiteral("messageId")),
             QVariant(QStringLiteral("01234567-89AB-CDEF-0123-456789ABCDEF")));
    QCOMPARE(ack->value(QStringLiteral("correlationId")),
             QVariant(QStringLiteral("FEDCBA98-7654-3210-FEDC-BA9876543210")));

    // DSC: headers {DSId:"x"} and timestamp 5; async flags with an unknown bit
    // (0x04: one value dropped), correlationId as text; operation 5; then a
    // second command flag byte with an unknown bit (one value dropped). All
    // flag bytes of a level come before that level's values.
    QByteArray dsc =
        hex("0A 07 07 44 53 43 28 0A 0B 01 09 44 53 49 64 06 03 78 01 04 05"
            " 05 06 03 63 04 07 81 01 04 05 06 03 7A");
    // The message is followed by "q" in the same list. A value without a known flag still has to
    // be read in full before it is dropped, here the 7 and the "z"; a byte too few or too many
    // would spoil the item after it.
    const QVariantList afterwards = decode3(hex("09 05 01") + dsc + hex("06 03 71")).toList();
    ObjectPtr cmd = toObject(afterwards[0]);
    QVERIFY(cmd);
    QCOMPARE(cmd->alias(), COMMAND_MESSAGE_ALIAS);
    QCOMPARE(cmd->value(QStringLiteral("timestamp")), QVariant(5));
    QCOMPARE(cmd->value(QStringLiteral("headers")).toMap().value(QStringLiteral("DSId")),
             QVariant(QStringLiteral("x")));
    QCOMPARE(cmd->value(QStringLiteral("correlationId")), QVariant(QStringLiteral("c")));
    QCOMPARE(cmd->value(QStringLiteral("operation")), QVariant(5));
    QVERIFY(!cmd->contains(QStringLiteral("body")));
    QCOMPARE(afterwards[1], QVariant(QStringLiteral("q")));  // the stream stays in step

    // DSA: only the two levels.
    ObjectPtr async = toObject(decode3(hex("0A 07 07 44 53 41 01 04 03 00")));
    QVERIFY(async);
    QCOMPARE(async->alias(), ASYNC_MESSAGE_ALIAS);
    QCOMPARE(async->value(QStringLiteral("body")), QVariant(3));

    // An acknowledgement class registered by the remoting layer is built instead.
    ClassRegistry registry;
    // TestKey shares no field with the message; the check is about the type alone. The alias, not
    // the short class name on the wire, is what the registry is asked for.
    registry.registerClass<TestKey>(ACKNOWLEDGE_MESSAGE_ALIAS);
    Options options;
    options.registry = &registry;
    QVERIFY(toRecord(decode3(dsk, options)).objectCast<TestKey>());
}

void TestAmfCodec::externalizableLists() {
    const QByteArray proxy = hex("0A 07 3B") + QByteArrayLiteral("flex.messaging.io.ObjectProxy") +
                             hex("0A 0B 01 03 6B 04 02 01");
    // 3B is the length byte of the 29-character class name. Like the list collection, the proxy
    // disappears on decoding and its inner object is the result.
    QCOMPARE(decode3(proxy).toMap(), (QVariantMap{{QStringLiteral("k"), 2}}));
    // The list collection's traits go by reference the second time.
    const QByteArray two = encode3(QVariantList{QVariant::fromValue(ArrayCollection{{1}}),
                                                QVariant::fromValue(ArrayCollection{{2}})});
    // In the second collection 0A 01 refers to traits entry 0, after which the wrapped list
    // follows directly: one item, 2.
    QVERIFY2(two.endsWith(hex("0A 01 09 03 01 04 02")), two.toHex(' ').constData());
    QCOMPARE(decode3(two), QVariant(QVariantList{QVariantList{1}, QVariantList{2}}));
    // An object's members keep their form when it is written again: a plain
    // array stays plain though the last value read inside it is a list
    // collection.
    const QVariant collection = QVariant::fromValue(ArrayCollection{{1}});
    const QVariantMap inner{{QStringLiteral("x"), collection}};
    const QByteArray members = encode3(QVariantMap{{QStringLiteral("a"), QVariantList{inner}},
                                                   {QStringLiteral("b"), collection},
                                                   {QStringLiteral("c"), inner}});
    // Compares bytes rather than values, because both forms of list decode to equal lists and a
    // lost wrapper would not show.
    QCOMPARE(encode3(decode3(members)).toHex(' '), members.toHex(' '));
    // A wrapper and what it wraps have an entry each in the reference table,
    // and both give the wrapped value; a wrapper holding itself is refused.
    const QByteArray ac = hex("0A 07 43") + QByteArrayLiteral("flex.messaging.io.ArrayCollection");
    const QByteArray op = hex("0A 07 3B") + QByteArrayLiteral("flex.messaging.io.ObjectProxy");
    // The outer list is slot 0, the wrapper 1 and the wrapped array 2. 09 02 therefore points at
    // the wrapper and 09 04 at the array, and both read as the list [1].
    QCOMPARE(decode3(hex("09 07 01") + ac + hex("09 03 01 04 01 09 02 09 04")),
             QVariant(QVariantList{QVariantList{1}, QVariantList{1}, QVariantList{1}}));
    // The wrapped value need not be an object. 0A 02 refers to the proxy in slot 1 and gives the
    // text it wraps.
    QCOMPARE(decode3(hex("09 05 01") + op + hex("06 03 78 0A 02")),
             QVariant(QVariantList{QStringLiteral("x"), QStringLiteral("x")}));
    try {
        decode3(ac + hex("0A 00"));
        QFAIL("self-holding list collection accepted");
    } catch (const DecodeError& e) {
        QCOMPARE(e.kind(), DecodeError::UnsupportedCycle);
        // The inner reference begins right behind the class name, so the length of that prefix is
        // its offset.
        QCOMPARE(e.offset(), ac.size());
    }
    try {
        // The layout of an externalizable class is private to it, so a reader that doesn't know
        // the class can't even skip the value. The error points at the object's marker, byte 0.
        decode3(hex("0A 07 07 46 6F 6F 01"));
        QFAIL("unknown externalizable accepted");
    } catch (const DecodeError& e) {
        QCOMPARE(e.kind(), DecodeError::UnknownExternalizable);
        QCOMPARE(e.offset(), 0);
    }
}

void TestAmfCodec::records() {
    ClassRegistry registry;
    registry.registerClass<TestRecord>(QStringLiteral("test.Record"));
    registry.registerClass<TestKey>(QStringLiteral("test.Key"));
    Options options;
    options.registry = &registry;

    // The order is that of declaration, base class first, and it is also the member order on the
    // wire. objectName, which QObject itself declares, is not among the names.
    const QStringList travelling = [&] {
        QStringList names;
        for (const auto& p : registry.byAlias(QStringLiteral("test.Record"))->properties)
            names.append(p.name);
        return names;
    }();
    QCOMPARE(travelling,
             QStringList({"id", "name", "count", "flag", "when", "key", "items", "keys", "any"}));

    // One key is put in both key and keys, so that the second use has to go out as a reference and
    // come back as the same object.
    auto key = QSharedPointer<TestKey>::create();
    key->code = QStringLiteral("K");
    key->num = 7;
    auto r = QSharedPointer<TestRecord>::create();
    // A whole number in a double field still travels as a double (05 40 28 and so on): the
    // declared type decides, not the value.
    r->id = 12;
    r->name = QStringLiteral("n");
    r->count = 3;
    r->flag = true;
    r->when = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    r->key = key;
    r->keys = {key};
    r->items = {QStringLiteral("i")};
    r->local = QStringLiteral("never sent");
    const QVariant value = QVariant::fromValue(RecordPtr(r));
    const QByteArray bytes = encode3(QVariantList{value, value}, options);

    // Hand-checked: sealed traits of 9 members, inherited id first; the key
    // record inline then by reference (slot 3); lists as list collections;
    // the missing untyped field as null; the record again by reference
    // (slot 1).
    QByteArray expected =
        hex("09 05 01 0A 81 13 17") + QByteArrayLiteral("test.Record") + amfString("id") +
        amfString("name") + amfString("count") + amfString("flag") + amfString("when") +
        amfString("key") + amfString("items") + amfString("keys") + amfString("any") +
        hex("05 40 28 00 00 00 00 00 00 06 03 6E 04 03 03 08 01 00 00 00 00 00 00 00 00") +
        hex("0A 23 11") + QByteArrayLiteral("test.Key") + amfString("code") + amfString("num") +
        hex("06 03 4B 04 07") + hex("0A 07 43") +
        QByteArrayLiteral("flex.messaging.io.ArrayCollection") + hex("09 03 01 06 03 69") +
        hex("0A 09 09 03 01 0A 06") + hex("01") + hex("0A 02");
    // In the tail, 0A 09 is traits entry 2 (2 << 2 | 1), counting the record as 0, the key as 1
    // and the list collection as 2. The object slots are the outer list 0, the record 1, its date
    // 2 and the key 3, which gives 0A 06 for the key and 0A 02 for the record.
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));

    const QVariantList back = decode3(bytes, options).toList();
    auto d = toRecord(back[0]).objectCast<TestRecord>();
    QVERIFY(d);
    // The two items were one record, and references have to keep it one. The same holds for the
    // key further down.
    QCOMPARE(toRecord(back[1]).get(), d.get());
    QCOMPARE(d->id, 12.0);
    QCOMPARE(d->name, QStringLiteral("n"));
    QCOMPARE(d->count, 3);
    QCOMPARE(d->flag, true);
    QCOMPARE(d->when, r->when);
    QVERIFY(d->key);
    QCOMPARE(d->key->code, QStringLiteral("K"));
    QCOMPARE(d->keys.size(), 1);
    QCOMPARE(d->keys[0].get(), d->key.get());
    QCOMPARE(d->items, QVariantList{QStringLiteral("i")});
    // local is declared as not stored: it held a text before encoding and has to arrive empty.
    QVERIFY(d->local.isEmpty());

    // Without the registry the same bytes give generic objects, which encode
    // back unchanged.
    const QVariant generic = decode3(bytes);
    QCOMPARE(toObject(generic.toList()[0])->alias(), QStringLiteral("test.Record"));
    // A generic object keeps the class name, the member order and the form of its lists, so data
    // of an unregistered class can be passed on byte for byte.
    QCOMPARE(encode3(generic).toHex(' '), bytes.toHex(' '));

    // A record class without alias cannot be written.
    ClassRegistry empty;
    // registerType makes the class known without a wire name. Encoding then has nothing to write
    // as the class name and has to throw, and missingAliases reports the class before it comes to
    // that.
    empty.registerType<TestRecord>();
    options.registry = &empty;
    QVERIFY_THROWS_EXCEPTION(EncodeError, encode3(value, options));
    QCOMPARE(empty.missingAliases({QStringLiteral("TestRecord")}),
             QStringList{QStringLiteral("TestRecord")});
}

// An untyped field is written as the value it holds, except that a list goes
// as the list collection (as every list field does) and a missing value as
// null. The field is the record's last member, so its encoding ends the bytes;
// the list collection's traits went out with the record's list fields before
// it, so here they go by reference (traits 1).
void TestAmfCodec::recordUntypedField_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("tail");
    // The record's traits are entry 0 and, with no key set, the collection's are entry 1: 1 << 2 |
    // 1 = 05. In records() a key is written in between, which makes the same reference 09.
    const QByteArray collection = hex("0A 05");
    QTest::newRow("missing") << QVariant() << hex("01");
    QTest::newRow("null") << null() << hex("01");
    QTest::newRow("integer") << QVariant(5) << hex("04 05");
    QTest::newRow("text") << QVariant(QStringLiteral("z")) << hex("06 03 7A");
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("z")})
                          << collection + hex("09 05 01 04 01 06 03 7A");
    QTest::newRow("empty list") << QVariant(QVariantList{}) << collection + hex("09 01 01");
    QTest::newRow("text list") << QVariant(QStringList{QStringLiteral("y")})
                               << collection + hex("09 03 01 06 03 79");
    QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("k"), 1}})
                         << hex("0A 0B 01 03 6B 04 01 01");
}

void TestAmfCodec::recordUntypedField() {
    QFETCH(QVariant, value);
    QFETCH(QByteArray, tail);
    ClassRegistry registry;
    registry.registerClass<TestRecord>(QStringLiteral("test.Record"));
    registry.registerClass<TestKey>(QStringLiteral("test.Key"));
    Options options;
    options.registry = &registry;
    TestRecord r;
    r.any = value;
    // Passes a plain QObject pointer to a record on the stack, where records() passes a shared
    // one. The encoder has to accept both, and must not take ownership of this one.
    const QByteArray bytes = encode3(QVariant::fromValue<QObject*>(&r), options);
    QVERIFY2(bytes.endsWith(tail), bytes.toHex(' ').constData());

    // And back into a record: the list as a plain list.
    auto back = toRecord(decode3(bytes, options)).objectCast<TestRecord>();
    QVERIFY(back);
    const int id = value.metaType().id();
    // Undefined and null share the byte 01 in this position, so the difference can't survive: both
    // come back as null.
    if (isMissing(value))
        QVERIFY(isNull(back->any));
    else if (id == QMetaType::QVariantMap)
        QCOMPARE(back->any.toMap(), value.toMap());
    else if (id == QMetaType::QVariantList || id == QMetaType::QStringList)
        QCOMPARE(back->any, QVariant(value.toList()));
    else
        QCOMPARE(back->any, value);
}

void TestAmfCodec::recordConversions() {
    ClassRegistry registry;
    registry.registerClass<TestRecord>(QStringLiteral("R"));
    Options options;
    options.registry = &registry;
    // Members: count=2.9 (double to int), flag=1 (number to bool), id=null
    // (missing double is NaN), name=undefined, label (read-only: ignored),
    // unknown member "zz".
    auto members = ObjectPtr::create(QStringLiteral("R"));
    // Conversion to int cuts towards zero, so -2.9 gives -2, where rounding or flooring would give
    // -3.
    members->insert(QStringLiteral("count"), -2.9);
    members->insert(QStringLiteral("flag"), 1);
    members->insert(QStringLiteral("id"), null());
    members->insert(QStringLiteral("name"), QVariant());
    members->insert(QStringLiteral("label"), QStringLiteral("x"));
    members->insert(QStringLiteral("zz"), 4);
    members->insert(QStringLiteral("any"), QVariantList{1, 2});
    // Encoded without the registry, as a generic object named "R". This puts member types and
    // names on the wire that the record class itself would not produce.
    const QByteArray bytes = encode3(QVariant::fromValue(members));
    auto r = toRecord(decode3(bytes, options)).objectCast<TestRecord>();
    QVERIFY(r);
    QCOMPARE(r->count, -2);
    QCOMPARE(r->flag, true);
    // A double has no null, so NaN stands for the missing value. The default of -1 must not
    // remain, or a null could not be told from a field that was not sent.
    QVERIFY(std::isnan(r->id));
    QVERIFY(r->name.isNull());
    QCOMPARE(r->any, QVariant(QVariantList{1, 2}));
    // label() is computed from name, which is null here. The "x" sent for it is ignored because
    // the property has no setter.
    QCOMPARE(r->label(), QStringLiteral("L:"));

    // Wrapping of large doubles into an int field.
    members = ObjectPtr::create(QStringLiteral("R"));
    // 4294967297 is 2^32 + 1; the value wraps modulo 2^32 instead of being clamped to the largest
    // int.
    members->insert(QStringLiteral("count"), 4294967297.0);
    r = toRecord(decode3(encode3(QVariant::fromValue(members)), options)).objectCast<TestRecord>();
    QCOMPARE(r->count, 1);
}

// One field of a record as each wire form sets it. The value is the second
// item of [date, record], so that a date reference has a date to point at;
// in the string table "R" is 0 and the member's name 1.
void TestAmfCodec::recordFieldsFromTheWire_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const double nan = std::nan("");
    QTest::newRow("date") << "when" << hex("08 01 40 8F 40 00 00 00 00 00")
                          << QVariant(QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC));
    // 08 02 is slot 1, the date in front of the record; slot 0 is the list.
    QTest::newRow("date by reference") << "when" << hex("08 02") << QVariant(epoch);
    QTest::newRow("date null") << "when" << hex("01") << QVariant(QDateTime());
    QTest::newRow("int") << "count" << hex("04 7F") << QVariant(127);
    QTest::newRow("int negative") << "count" << hex("04 FF FF FF FF") << QVariant(-1);
    // These bytes are 2.9, cut to 2.
    QTest::newRow("int from double") << "count" << hex("05 40 07 33 33 33 33 33 33") << QVariant(2);
    QTest::newRow("int from boolean") << "count" << hex("03") << QVariant(1);
    QTest::newRow("int undefined") << "count" << hex("00") << QVariant(0);
    QTest::newRow("double from int") << "id" << hex("04 05") << QVariant(5.0);
    QTest::newRow("double null") << "id" << hex("01") << QVariant(nan);
    QTest::newRow("bool") << "flag" << hex("03") << QVariant(true);
    QTest::newRow("bool from number") << "flag" << hex("04 02") << QVariant(true);
    QTest::newRow("text") << "name" << hex("06 03 7A") << QVariant(QStringLiteral("z"));
    // 06 02 is string entry 1, which is the member's own name: the field called name ends up
    // holding "name".
    QTest::newRow("text by reference")
        << "name" << hex("06 02") << QVariant(QStringLiteral("name"));
    QTest::newRow("text null") << "name" << hex("01") << QVariant(QString());
    QTest::newRow("text from number") << "name" << hex("04 01") << QVariant(QStringLiteral("1"));
}

void TestAmfCodec::recordFieldsFromTheWire() {
    QFETCH(QString, member);
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    ClassRegistry registry;
    registry.registerClass<TestRecord>(QStringLiteral("R"));
    Options options;
    options.registry = &registry;
    const QByteArray name = member.toLatin1();
    // The record has one sealed member (13) of class "R" (03 52). The member's name gets the
    // length byte size * 2 + 1, and the row's value ends the input.
    const QByteArray bytes = hex("09 05 01 08 01 00 00 00 00 00 00 00 00 0A 13 03 52") +
                             char(name.size() * 2 + 1) + name + value;
    const QVariantList items = decode3(bytes, options).toList();
    QCOMPARE(items.size(), 2);
    auto r = toRecord(items[1]).objectCast<TestRecord>();
    QVERIFY(r);
    const QVariant got = r->property(name.constData());
    // NaN is not equal to itself, so it needs a check of its own.
    if (expected.metaType().id() == QMetaType::Double && std::isnan(expected.toDouble())) {
        QVERIFY(std::isnan(got.toDouble()));
    } else if (expected.metaType().id() == QMetaType::QString) {
        QCOMPARE(got.toString(), expected.toString());
        // QString treats null and empty as equal, so the difference between "no text" and "empty
        // text" is compared separately.
        QCOMPARE(got.toString().isNull(), expected.toString().isNull());
    } else {
        QCOMPARE(got, expected);
    }
}

// A field holding a shared record takes a record of its class, new or by
// reference; a record of another class leaves it null, as null does; a
// value that is no record at all is refused with a warning.
void TestAmfCodec::recordPointerFields_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("code");  // of the key the field holds; null: no key
    QTest::addColumn<bool>("first");    // the key is the page's first item
    QTest::addColumn<bool>("warns");
    // The first item defined K as traits entry 0 and the record made R entry 1. So 0A 01 starts a
    // new K, 0A 05 a new R whose own key is the 01 after it, and 0A 02 is the object in slot 1,
    // the first item.
    QTest::newRow("new key") << hex("0A 01 06 03 79") << "y" << false << false;
    QTest::newRow("key by reference") << hex("0A 02") << "x" << true << false;
    QTest::newRow("record of another class") << hex("0A 05 01") << QString() << false << false;
    QTest::newRow("null") << hex("01") << QString() << false << false;
    QTest::newRow("text") << hex("06 03 7A") << QString() << false << true;
}

void TestAmfCodec::recordPointerFields() {
    QFETCH(QByteArray, value);
    QFETCH(QString, code);
    QFETCH(bool, first);
    QFETCH(bool, warns);
    ClassRegistry registry;
    registry.registerClass<TestRecord>(QStringLiteral("R"));
    registry.registerClass<TestKey>(QStringLiteral("K"));
    Options options;
    options.registry = &registry;
    // A page of a key (code "x") and a record whose one member is its key.
    const QByteArray bytes = hex("09 05 01 0A 13 03 4B 09") + QByteArrayLiteral("code") +
                             hex("06 03 78 0A 13 03 52 07") + QByteArrayLiteral("key") + value;
    // Has to stand before the decoding. Qt Test then swallows the warning, and also fails the row
    // if it does not come.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unexpected type")));
    const QVariantList items = decode3(bytes, options).toList();
    QCOMPARE(items.size(), 2);
    auto r = toRecord(items[1]).objectCast<TestRecord>();
    QVERIFY(r);
    QCOMPARE(r->key.isNull(), code.isNull());
    if (r->key) QCOMPARE(r->key->code, code);
    // Tells a reference from a copy: the field has to hold the very key of the first item in the
    // row that refers to it, and not in the others.
    QCOMPARE(r->key.get() == toRecord(items[0]).get(), first);
}

void TestAmfCodec::registryAliasesFromSettings() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aliases.ini"));
    {
        // The block ends this QSettings, which writes its values to the file before the second one
        // below opens it.
        QSettings s(path, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("aliases"));
        s.setValue(QStringLiteral("TestRecord"), QStringLiteral("com.example.Record"));
        s.setValue(QStringLiteral("Missing"), QStringLiteral("com.example.Missing"));
        s.endGroup();
    }
    ClassRegistry registry;
    registry.registerType<TestRecord>();
    registry.registerType<TestKey>();
    QSettings s(path, QSettings::IniFormat);
    // loadAliases returns the entries that match no registered class. The opposite gap, a class
    // without an entry, is what missingAliases finds below.
    QCOMPARE(registry.loadAliases(s, QStringLiteral("aliases")),
             QStringList{QStringLiteral("Missing")});
    QVERIFY(registry.byAlias(QStringLiteral("com.example.Record")));
    QCOMPARE(registry.byAlias(QStringLiteral("com.example.Record"))->metaObject,
             &TestRecord::staticMetaObject);
    QCOMPARE(registry.missingAliases({QStringLiteral("TestRecord"), QStringLiteral("TestKey")}),
             QStringList{QStringLiteral("TestKey")});
    // The alias already belongs to TestRecord. Two classes under one alias would leave the decoder
    // no way to choose, so the second is refused.
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument,
        registry.setAlias(QStringLiteral("TestKey"), QStringLiteral("com.example.Record")));
}

void TestAmfCodec::lenientStrings() {
    struct Case {
        const char* name;
        QByteArray utf8;
        QString text;
    };
    // Bad bytes become U+FFFD instead of an error, one for each byte: the cut sequence E2 82 gives
    // two. A surrogate pair written as two three-byte sequences gives the same character as its
    // proper four-byte form.
    const QList<Case> cases = {
        {"ascii", "abc", QStringLiteral("abc")},
        {"two-byte U+0000", hex("61 C0 80 62"),
         QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")},
        {"CESU-8 pair", hex("ED A0 BD ED B8 80"), QString::fromUcs4(U"\U0001F600")},
        {"four-byte", hex("F0 9F 98 80"), QString::fromUcs4(U"\U0001F600")},
        {"accented", hex("C3 A9 E2 82 AC"), QString::fromUtf8("\xC3\xA9\xE2\x82\xAC")},
        {"bad byte", hex("61 FF 62"), QStringLiteral("a\uFFFDb")},
        {"cut sequence", hex("61 E2 82"), QStringLiteral("a\uFFFD\uFFFD")},
    };
    for (const Case& c : cases) {
        // The length goes in a single byte, so a new case must stay below 64 bytes of UTF-8.
        QByteArray bytes =
            QByteArray(1, 0x06) + QByteArray(1, char(c.utf8.size() << 1 | 1)) + c.utf8;
        QCOMPARE(decode3(bytes).toString(), c.text);
        const QByteArray amf0 =
            QByteArray(1, 0x02) + QByteArray(1, 0) + QByteArray(1, char(c.utf8.size())) + c.utf8;
        // AMF0 has a two-byte length and no reference bit, but the text in it has to be treated
        // just as leniently.
        Reader0 r(amf0);
        QVERIFY2(r.read().toString() == c.text, c.name);
    }
}

void TestAmfCodec::decodedTextsStayApart() {
    // The short texts of one value share storage: changing one, keeping one
    // past everything else, or growing the last holder of that storage must
    // leave every other text as it was decoded.
    QVariantList items;
    for (int i = 0; i < 2000; ++i) items.append(QStringLiteral("t%1").arg(i));
    QVariantList decoded = decode3(encode3(items)).toList();
    QCOMPARE(decoded, items);
    QString first = decoded[0].toString();
    QString second = decoded[1].toString();
    first.append(QStringLiteral("-changed"));
    // Writing to a character detaches this copy first; the text in the list must not see the x.
    second[0] = QLatin1Char('x');
    QCOMPARE(decoded[0].toString(), QStringLiteral("t0"));
    QCOMPARE(decoded[1].toString(), QStringLiteral("t1"));
    QCOMPARE(decoded[2].toString(), QStringLiteral("t2"));
    // Taken from the middle, then everything else is released: the text has to keep its storage
    // alive alone. Growing it next adds 5000 characters to its five.
    QString kept = decoded[1000].toString();
    decoded.clear();
    QCOMPARE(kept, QStringLiteral("t1000"));
    kept.append(QString(5000, QLatin1Char('y')));
    QCOMPARE(kept.size(), 5005);
    QCOMPARE(kept.left(6), QStringLiteral("t1000y"));
    QCOMPARE(first, QStringLiteral("t0-changed"));
    QCOMPARE(second, QStringLiteral("x1"));

    // A long text has storage of its own; sent twice (the second time by
    // reference), both copies outlive the decoded value and each other.
    const QString longText(3000, QLatin1Char('z'));
    QVariantList twice =
        decode3(encode3(QVariantList{longText, QStringLiteral("s"), longText})).toList();
    QString a = twice[0].toString();
    const QString b = twice[2].toString();
    twice.clear();
    a[0] = QLatin1Char('a');
    QCOMPARE(b, longText);
    QCOMPARE(a.mid(1), longText.mid(1));
}

void TestAmfCodec::objectMembersKeepTheirValues() {
    // Members are stored compactly; every value reads back with its own
    // type, from the object, from a copy of it, and after being replaced.
    const QString shared = QStringLiteral("shared text");
    // Holds a value of each kind that could be confused with a neighbour: undefined and null, a
    // null and an empty text, numbers of different types, a long text, a date with an offset from
    // UTC. The checks at the end use positions 10, 11 and 12, so new values belong at the end of
    // the list.
    const QVariantList values{
        QVariant(),
        null(),
        true,
        false,
        -7,
        0x7FFFFFFF,
        2.5,
        std::nan(""),
        uint(7),
        qlonglong(1) << 40,
        QString(),
        QStringLiteral(""),
        shared,
        QString(70000, QLatin1Char('L')),
        QDateTime::fromMSecsSinceEpoch(1700000000123, QTimeZone(3600)),
        QByteArray("\x00\x01", 2),
        QVariantList{1, QStringLiteral("x")},
        QVariantMap{{QStringLiteral("k"), 1}},
    };
    auto object = ObjectPtr::create(QStringLiteral("T"), false);
    for (qsizetype i = 0; i < values.size(); ++i) {
        // The second insert under the same name replaces the value and adds no member, so member i
        // stays in step with values[i]. It also makes each value take the place of one of another
        // type.
        object->insert(QStringLiteral("m%1").arg(i), QStringLiteral("first"));
        object->insert(QStringLiteral("m%1").arg(i), values[i]);
    }
    // A copy of the object itself, not of the pointer, so both sets of members have to hold valid
    // values.
    const Object copy = *object;
    for (qsizetype i = 0; i < values.size(); ++i) {
        for (const Object* o : {static_cast<const Object*>(object.get()), &copy}) {
            const QVariant v = o->valueAt(i);
            QCOMPARE(v.metaType(), values[i].metaType());
            if (values[i].metaType().id() == QMetaType::Double && std::isnan(values[i].toDouble()))
                QVERIFY(std::isnan(v.toDouble()));
            else
                QCOMPARE(v, values[i]);
        }
    }
    QVERIFY(object->valueAt(10).toString().isNull());
    QVERIFY(!object->valueAt(11).toString().isNull());
    // Compares addresses: the text is shared with the caller's string, not copied character by
    // character.
    QCOMPARE(object->valueAt(12).toString().constData(), shared.constData());

    // Decoded texts and dates outlive the objects that held them.
    QVariantList records;
    for (int i = 0; i < 300; ++i)
        records.append(QVariantMap{
            {QStringLiteral("name"), QStringLiteral("n%1").arg(i)},
            {QStringLiteral("at"), QDateTime::fromMSecsSinceEpoch(1700000000000 + i, Qt::UTC)}});
    QVariant decoded = decode3(encode3(records));
    // Taken out before decoded is cleared, so after that these two variables hold the only copies.
    const QVariant name = toObject(decoded.toList()[299])->value(QStringLiteral("name"));
    const QVariant at = toObject(decoded.toList()[299])->value(QStringLiteral("at"));
    decoded.clear();
    QCOMPARE(name, QVariant(QStringLiteral("n299")));
    QCOMPARE(at, QVariant(QDateTime::fromMSecsSinceEpoch(1700000000299, Qt::UTC)));
}

void TestAmfCodec::supplementaryCharacters() {
    const QString text = QStringLiteral("colis ") + QString::fromUcs4(U"\U0001F4E6");
    QByteArray bytes = encode3(text);
    // By default a character beyond U+FFFF goes out as two surrogates of three bytes each: 6 + 6 =
    // 12 bytes, and 12 * 2 + 1 = 0x19. With the option off it takes four bytes, so the length is
    // 10 and the byte 0x15. Both forms decode to the same text.
    QCOMPARE(bytes.toHex(' '),
             (hex("06 19") + QByteArray("colis ") + hex("ED A0 BD ED B3 A6")).toHex(' '));
    QCOMPARE(decode3(bytes).toString(), text);
    Options utf8;
    utf8.supplementaryAsSurrogatePairs = false;
    bytes = encode3(text, utf8);
    QCOMPARE(bytes.toHex(' '),
             (hex("06 15") + QByteArray("colis ") + hex("F0 9F 93 A6")).toHex(' '));
    QCOMPARE(decode3(bytes).toString(), text);
}

void TestAmfCodec::amf0Values() {
    // Number, boolean, string, object, null, undefined, ECMA array, strict
    // array, date, long string, unsupported, XML document, typed object, a
    // reference to the object, and an AMF3 value behind the switch marker.
    const QByteArray bytes =
        hex("0A 00 00 00 0F"
            " 00 3F F0 00 00 00 00 00 00"
            " 01 01"
            " 02 00 02 68 69"
            " 03 00 01 61 00 40 00 00 00 00 00 00 00 00 00 09"
            " 05 06"
            " 08 00 00 00 01 00 01 62 01 00 00 00 09"
            " 0A 00 00 00 01 05"
            " 0B 00 00 00 00 00 00 00 00 00 00"
            " 0C 00 00 00 01 7A"
            " 0D"
            " 0F 00 00 00 03 3C 61 3E"
            " 10 00 03 46 6F 6F 00 01 78 05 00 00 09"
            " 07 00 01"
            " 11 04 05");
    Reader0 r(bytes);
    const QVariantList l = r.read().toList();
    // The list is read as a single value, so atEnd() shows that all fifteen items took exactly
    // their own bytes.
    QVERIFY(r.atEnd());
    QCOMPARE(l.size(), 15);
    QCOMPARE(l[0], QVariant(1.0));
    QCOMPARE(l[1], QVariant(true));
    QCOMPARE(l[2], QVariant(QStringLiteral("hi")));
    // AMF0 has one number type, so the member comes back as the double 2.0, while the AMF3 value
    // at the end of the list is an int.
    QCOMPARE(l[3].toMap(), (QVariantMap{{QStringLiteral("a"), 2.0}}));
    QVERIFY(isNull(l[4]));
    QVERIFY(isUndefined(l[5]));
    QCOMPARE(l[6], QVariant(QVariantMap{{QStringLiteral("b"), false}}));
    QVERIFY(isNull(l[7].toList().value(0)));
    QCOMPARE(l[8].toDateTime(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    QCOMPARE(l[9], QVariant(QStringLiteral("z")));
    // The unsupported marker carries no data and reads as undefined.
    QVERIFY(isUndefined(l[10]));
    QCOMPARE(l[11], QVariant(QStringLiteral("<a>")));
    QCOMPARE(toObject(l[12])->alias(), QStringLiteral("Foo"));
    QCOMPARE(toObject(l[13]).get(),
             toObject(l[3]).get());  // reference 1: the object (the list is 0)
    QCOMPARE(l[14], QVariant(5));

    // Encoding: the types a persistent header needs, hand-checked.
    QByteArray out;
    Writer0 w(out);
    // A nested Amf3Value switches to AMF3 for itself alone: after 11 04 07 the object goes on in
    // AMF0 with its end mark 00 00 09.
    w.write(QVariantList{1.5, false, QStringLiteral("s"), null(),
                         QVariantMap{{QStringLiteral("k"), QVariant::fromValue(Amf3Value{7})}}});
    QCOMPARE(out.toHex(' '), hex("0A 00 00 00 05 00 3F F8 00 00 00 00 00 00 01 00 02 00 01 73 05"
                                 " 03 00 01 6B 11 04 07 00 00 09")
                                 .toHex(' '));
}

void TestAmfCodec::vectorsAndDictionaries() {
    // Vectors decode to plain lists and a dictionary to a list of key and value pairs. Element
    // type and the fixed flag are lost that way, so decoding and encoding are tested separately
    // instead of as a round trip.
    const QVariantList expected{QVariantList{-1, 2}, QVariantList{4294967295u}, QVariantList{0.5},
                                QVariantList{QStringLiteral("a")},
                                QVariantList{QVariantList{QStringLiteral("k"), 1}}};
    const QByteArray bytes =
        hex("09 0B 01"
            " 0D 05 00 FF FF FF FF 00 00 00 02"
            " 0E 03 01 FF FF FF FF"
            " 0F 03 00 3F E0 00 00 00 00 00 00"
            " 10 03 00 01 06 03 61"
            " 11 03 00 06 03 6B 04 01");
    QCOMPARE(decode3(bytes), QVariant(expected));
    Dictionary dict;
    dict.entries.append({QStringLiteral("k"), 1});
    const QVariantList written{
        QVariant::fromValue(Vector{Vector::Int, false, {}, {-1, 2}}),
        QVariant::fromValue(Vector{Vector::UInt, true, {}, {4294967295u}}),
        QVariant::fromValue(Vector{Vector::Double, false, {}, {0.5}}),
        QVariant::fromValue(Vector{Vector::Object, false, {}, {QStringLiteral("a")}}),
        QVariant::fromValue(dict)};
    QCOMPARE(encode3(written).toHex(' '), bytes.toHex(' '));
}

// The offset says where reading stopped: at the first byte of the piece that does not fit, or at
// the marker for a bad object or traits reference. The cut double fails at 1, where its eight
// bytes should start; the cut u29 at 2, where its next byte is missing.
void TestAmfCodec::malformed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("offset");
    QTest::newRow("empty") << QByteArray() << int(DecodeError::Truncated) << 0;
    QTest::newRow("unknown marker") << hex("12") << int(DecodeError::UnknownMarker) << 0;
    QTest::newRow("cut double") << hex("05 3F F0") << int(DecodeError::Truncated) << 1;
    QTest::newRow("cut u29") << hex("04 81") << int(DecodeError::Truncated) << 2;
    QTest::newRow("string past end") << hex("06 0B 6C 6F") << int(DecodeError::Truncated) << 2;
    QTest::newRow("string reference") << hex("06 00") << int(DecodeError::BadReference) << 1;
    QTest::newRow("object reference")
        << hex("09 03 01 0A 02") << int(DecodeError::BadReference) << 3;
    QTest::newRow("traits reference") << hex("0A 05") << int(DecodeError::BadReference) << 0;
    // Declares 2^28-1 items with one byte left. An item takes at least one byte, so the count can
    // be refused against the rest of the input before anything is allocated for it.
    QTest::newRow("huge array") << hex("09 FF FF FF FF 01") << int(DecodeError::Truncated) << 5;
    QTest::newRow("array past end") << hex("09 21 01 04 01") << int(DecodeError::Truncated) << 2;
    // The header holds 0x0FFFFFF3, and shifted right by four that is 16777215 sealed members. The
    // failure comes at byte 6, behind the empty class name and before any member name is read.
    QTest::newRow("many sealed members")
        << hex("0A BF FF FF F3 01") << int(DecodeError::Truncated) << 6;
    // 81 01 is 129, an inline length of 64 bytes, of which one is there.
    QTest::newRow("byte array past end") << hex("0C 81 01 00") << int(DecodeError::Truncated) << 3;
    QTest::newRow("vector past end")
        << hex("0F 05 00 00 00 00 00 00 00 00 00") << int(DecodeError::Truncated) << 3;
    QTest::newRow("compact message cut")
        << hex("0A 07 07 44 53 4B 81") << int(DecodeError::Truncated) << 7;
    QByteArray deep;
    // Each level is a list of one item and takes three bytes. The error is expected at 257 * 3 - 3
    // = 768, the marker of level 257, so 256 levels are accepted.
    for (int i = 0; i < 300; ++i) deep += hex("09 03 01");
    QTest::newRow("too deep") << deep << int(DecodeError::TooDeep) << 257 * 3 - 3;
}

void TestAmfCodec::malformed() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, offset);
    try {
        decode3(bytes);
        QFAIL("malformed input accepted");
    } catch (const DecodeError& e) {
        // Compared by name so that a failure prints the two kinds as words rather than numbers.
        QCOMPARE(DecodeError::kindName(e.kind()), DecodeError::kindName(DecodeError::Kind(kind)));
        QCOMPARE(e.offset(), qsizetype(offset));
        QVERIFY(QByteArray(e.what()).contains(QByteArray::number(offset)));
    }
}

void TestAmfCodec::malformedPackets_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("offset");
    QTest::newRow("version 1") << hex("00 01 00 00 00 00") << int(DecodeError::UnsupportedVersion)
                               << 0;
    QTest::newRow("cut header count") << hex("00 03 00") << int(DecodeError::Truncated) << 2;
    // The message declares 9 bytes and has one. The offset is that of the length field at byte 10,
    // not of the value behind it.
    QTest::newRow("length past end")
        << hex("00 03 00 00 00 01 00 00 00 00 00 00 00 09 05") << int(DecodeError::Truncated) << 10;
    // The text itself is complete in the input, but the message declares one byte. Reading must
    // not run over the declared length, so it stops at 15, right behind the marker.
    QTest::newRow("value longer than length")
        << hex("00 03 00 00 00 01 00 00 00 00 00 00 00 01 02 00 01 61")
        << int(DecodeError::Truncated) << 15;
    QTest::newRow("bad flag") << hex("00 03 00 01 00 01 68 02 00 00 00 01 05 00 00")
                              << int(DecodeError::BadValue) << 7;
    QTest::newRow("trailing bytes")
        << hex("00 03 00 00 00 00 00") << int(DecodeError::BadValue) << 6;
    // An empty name has to be followed by the end mark 09. The object starts at 14, its empty name
    // takes 15 and 16, and the 05 at 17 is the wrong byte.
    QTest::newRow("missing object end")
        << hex("00 03 00 00 00 01 00 00 00 00 FF FF FF FF 03 00 00 05")
        << int(DecodeError::BadValue) << 17;
    QTest::newRow("AMF0 reference") << hex("00 03 00 00 00 01 00 00 00 00 00 00 00 03 07 00 00")
                                    << int(DecodeError::BadReference) << 14;
    QTest::newRow("AMF0 marker 0x04") << hex("00 03 00 00 00 01 00 00 00 00 00 00 00 01 04")
                                      << int(DecodeError::UnknownMarker) << 14;
}

void TestAmfCodec::malformedPackets() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, offset);
    try {
        Packet::decode(bytes);
        QFAIL("malformed packet accepted");
    } catch (const DecodeError& e) {
        QCOMPARE(DecodeError::kindName(e.kind()), DecodeError::kindName(DecodeError::Kind(kind)));
        QCOMPARE(e.offset(), qsizetype(offset));
    }
}

void TestAmfCodec::largeContainersDecode() {
    // No fixed count refuses valid data: containers of any length that fit
    // the input decode, whether items, dynamic members or array keys.
    constexpr int N = 20000;
    // Three shapes of the same size: a list of small objects, one object with many dynamic
    // members, and an array with keys.
    QVariantList rows;
    QVariantMap wide;
    for (int i = 0; i < N; ++i) {
        rows.append(QVariantMap{{QStringLiteral("recepisse"), QStringLiteral("R%1").arg(i)},
                                {QStringLiteral("nb"), i}});
        wide.insert(QStringLiteral("m%1").arg(i), i);
    }
    const QVariantList decodedRows = decode3(encode3(rows)).toList();
    QCOMPARE(decodedRows.size(), N);
    QCOMPARE(decodedRows.last().toMap().value(QStringLiteral("nb")).toInt(), N - 1);
    QCOMPARE(decode3(encode3(wide)).toMap().size(), N);

    // 09 01 has no numbered items; what follows are pairs of name and value until the empty name
    // 01. An array with keys decodes to a map.
    QByteArray assoc = hex("09 01");
    for (int i = 0; i < N; ++i) assoc += amfString(QStringLiteral("k%1").arg(i)) + hex("04 01");
    assoc += hex("01");
    QCOMPARE(decode3(assoc).toMap().size(), N);
}

void TestAmfCodec::allocationIsBounded() {
    // Empty typed records by traits reference take 2 bytes each on the wire
    // but a whole object each in memory: a long run of them is refused.
    ClassRegistry registry;
    registry.registerClass<TestRecord>(QStringLiteral("R"));
    Options options;
    options.registry = &registry;
    auto records = [](int n) {
        // The first record brings its traits inline: 03 means no sealed members, and 03 52 is the
        // class name "R". Each one after it is just 0A 01, a reference to traits entry 0.
        QByteArray items = hex("0A 03 03 52");
        for (int i = 1; i < n; ++i) items += hex("0A 01");
        Writer3 w;
        w.write(int(n << 1 | 1));  // reuse the U29 writer: marker 04 + U29
        // Dropping the first byte removes the integer marker 04 and leaves the bare U29, which for
        // 5000 items holds 10001. The 01 ends the keyed part of the list.
        return hex("09") + w.data().mid(1) + hex("01") + items;
    };
    try {
        decode3(records(5000), options);
        QFAIL("allocation bound not enforced");
    } catch (const DecodeError& e) {
        QCOMPARE(e.kind(), DecodeError::AllocationLimit);
    }
    // The same form with fewer items has to pass: the bound is on memory, not on the use of traits
    // references.
    QCOMPARE(decode3(records(100), options).toList().size(), 100);

    // One traits block of many members, then objects of it nested by traits
    // reference, two bytes a level, and room left for their members: the
    // room each level reserves is charged before its first member is read,
    // so the bound stops it early.
    QByteArray nested;
    {
        Writer3 w;
        // 3000 << 4 | 3 declares 3000 sealed members with inline traits; the 01 added below is an
        // empty class name.
        w.write(int(3000 << 4 | 3));
        nested = hex("0A") + w.data().mid(1) + hex("01");
        for (int i = 0; i < 3000; ++i) nested += amfString(QStringLiteral("m%1").arg(i));
        // Each 0A 01 is read as the first member of the object before it, so this nests 200
        // levels. That stays below the depth limit of 256, which would otherwise end the test with
        // another error. 400 bytes thus ask for 200 * 3000 = 600000 members.
        for (int i = 0; i < 200; ++i) nested += hex("0A 01");
        // A level's 3000 members are checked against the bytes that remain. With fewer than 3000
        // left, the reader would report truncated input before it reached the allocation bound.
        nested += QByteArray(4000, '\x01');  // enough bytes left for every level's count
    }
    try {
        decode3(nested);
        QFAIL("nested reservations not bounded");
    } catch (const DecodeError& e) {
        QCOMPARE(e.kind(), DecodeError::AllocationLimit);
    }
}

// Inputs the fuzzers once failed on: each must decode or fail with a
// DecodeError, and what decodes must encode to bytes that decode again, or,
// for a graph with a cycle, fail only for the cycle.
void TestAmfCodec::fuzzRegressions() {
    // What the fuzzers decode with: their record class under the alias "R".
    const Options& options = fuzzOptions();
    const QDir dir(qEnvironmentVariable("NIMBI_SOURCE_DIR") +
                   QStringLiteral("/tests/platform/amf/fuzz-regressions"));
    const QStringList files = dir.entryList(QDir::Files);
    // An unset variable or a wrong path gives an empty listing, and the loop below would then pass
    // without having tested anything.
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file name decides how the content is read: "packet-" means a whole packet, any other
        // name a single AMF3 value.
        const bool packet = name.startsWith(QLatin1String("packet-"));
        QByteArray again;
        bool cyclic = false;
        try {
            if (packet) {
                const Packet p = Packet::decode(bytes, options);
                // Has to be asked of the first decoding, before the encoder places the back edge;
                // the second pass uses it to judge a refusal.
                cyclic = test::holdsBackReference(p);
                again = p.encode(options);
            } else {
                Reader3 r(bytes, options);
                const QVariant v = r.read();
                cyclic = test::holdsBackReference(v);
                again = Writer3::encode(v, options);
            }
        } catch (const DecodeError&) {
            // A clean refusal of the input, on either side, is a valid outcome for this file.
            // Exceptions of another type are not caught and fail the test.
            continue;
        } catch (const EncodeError&) {
            continue;
        }
        // These bytes come from our own encoder, so a refusal now is a failure, apart from the one
        // kind a cycle may cause.
        try {
            if (packet) {
                Packet::decode(again, options);
            } else {
                Reader3 r(again, options);
                r.read();
            }
        } catch (const DecodeError& e) {
            if (cyclic && e.kind() == DecodeError::UnsupportedCycle) continue;
            QFAIL(qPrintable(name + QStringLiteral(": ") + QString::fromUtf8(e.what())));
        }
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestAmfCodec)
#include "tst_AmfCodec.moc"
