/*
 * Encodes and decodes AMF3 values on one side and hands them to a node script on the other, to
 * prove that both agree on the wire format. initTestCase() finds node, the script and the package
 * directory, and installs the package when it is absent; the two tests depend on the paths it
 * stores. One test sends hex lines to the script and compares the JSON it prints; the other
 * decodes the hex the script prints and compares it with the JSON beside it. describe() and
 * normalized() bring values from this side into the common JSON form.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cmath>

#include "platform/amf/Errors.h"
#include "platform/amf/Reader3.h"
#include "platform/amf/Writer3.h"

using namespace nimbi::amf;

// Checks our AMF3 against an independent implementation (the amf3-ts package
// from the npm registry, run by node): values we encode must read back the
// same there, and values it encodes must read back the same here. Both sides
// reduce a value to the same plain JSON form to compare.
class TestAmfInterop : public QObject {
    Q_OBJECT

    QString node_;
    // Where the package is installed; it is also passed to the script through its environment.
    QString npmDir_;
    QString script_;

    // Reduces a decoded or source value to JSON by recursion. Integers and doubles all become JSON
    // numbers, so a change of numeric type on the wire is not seen as a difference. Undefined,
    // dates and byte arrays become one-key objects, which keeps them apart from null, numbers and
    // strings.
    static QJsonValue describe(const QVariant& v) {
        const QMetaType type = v.metaType();
        switch (type.id()) {
            case QMetaType::UnknownType:
                return QJsonObject{{QStringLiteral("$undefined"), true}};
            case QMetaType::Nullptr:
                return QJsonValue::Null;
            case QMetaType::Bool:
                return v.toBool();
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Double: {
                const double d = v.toDouble();
                // JSON has no spelling for NaN or the infinities, so they are compared as strings.
                if (std::isnan(d)) return QStringLiteral("NaN");
                if (std::isinf(d))
                    return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
                return d;
            }
            case QMetaType::QString:
                return v.toString();
            case QMetaType::QDateTime:
                return QJsonObject{
                    {QStringLiteral("$date"), double(v.toDateTime().toMSecsSinceEpoch())}};
            case QMetaType::QByteArray:
                return QJsonObject{
                    {QStringLiteral("$bytes"), QString::fromLatin1(v.toByteArray().toHex())}};
            case QMetaType::QVariantList: {
                QJsonArray a;
                for (const QVariant& item : v.toList()) a.append(describe(item));
                return a;
            }
            case QMetaType::QVariantMap: {
                QJsonObject o;
                const QVariantMap map = v.toMap();
                for (auto it = map.constBegin(); it != map.constEnd(); ++it)
                    o.insert(it.key(), describe(it.value()));
                return o;
            }
            default:
                break;
        }
        // These types have no compile-time QMetaType id, so they cannot be cases of the switch
        // above. An object is reduced to its members: its class name is dropped, and member order
        // does not matter because QJsonObject sorts its keys.
        if (type == QMetaType::fromType<ObjectPtr>()) {
            QJsonObject o;
            const ObjectPtr object = toObject(v);
            for (qsizetype i = 0; i < object->memberCount(); ++i)
                o.insert(object->nameAt(i), describe(object->valueAt(i)));
            return o;
        }
        // A vector becomes a plain array; its element type and fixed flag are not part of the
        // comparison.
        if (type == QMetaType::fromType<Vector>()) {
            QJsonArray a;
            for (const QVariant& item : v.value<Vector>().items) a.append(describe(item));
            return a;
        }
        // A type not handled above yields a marker string, so the comparison fails and names the
        // type instead of passing as null.
        return QStringLiteral("<unexpected %1>").arg(QLatin1String(type.name()));
    }

    // Through text, so both sides' numbers compare alike.
    static QJsonValue normalized(const QJsonValue& v) {
        // The value is wrapped in an array because a QJsonDocument holds just an array or an
        // object at its top, while the values here may be bare numbers, strings or null.
        const QJsonDocument doc(QJsonArray{v});
        return QJsonDocument::fromJson(doc.toJson(QJsonDocument::Compact)).array().at(0);
    }

    // Reads one line of script output as a single JSON value, using the same array wrapping. A
    // line that is not JSON, such as an error text, comes back as a string, so the comparison that
    // follows shows it in the failure message.
    static QJsonValue parseLine(const QByteArray& line) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson("[" + line + "]", &error);
        return error.error == QJsonParseError::NoError ? doc.array().at(0)
                                                       : QJsonValue(QString::fromUtf8(line));
    }

    // Runs the script once in the given mode, "decode" or "encode", and returns its standard
    // output. A timeout or a non-zero exit is logged with the script's error text but does not
    // fail here; callers notice it by the number of lines they get back.
    QByteArray runNode(const QString& mode, const QByteArray& input) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NIMBI_NPM_DIR"), npmDir_);
        p.setProcessEnvironment(env);
        p.start(node_, {script_, mode});
        p.write(input);
        // Ends the script's input, so a script reading to the end of its input can finish.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            qWarning("node: %s", p.readAllStandardError().constData());
        return p.readAllStandardOutput();
    }

private slots:
    // Runs once before the tests. A QSKIP here skips the whole class, so a machine without node,
    // npm or network access reports a skip rather than a failure. A missing script or an unset
    // NIMBI_NPM_DIR is a setup error and fails instead.
    void initTestCase() {
        node_ = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node_.isEmpty())
            QSKIP("node is not installed: the AMF interop test needs node and npm");
        script_ = qEnvironmentVariable("NIMBI_SOURCE_DIR") +
                  QStringLiteral("/tests/platform/amf/interop/amf3_interop.js");
        QVERIFY(QFile::exists(script_));
        npmDir_ = qEnvironmentVariable("NIMBI_NPM_DIR");
        QVERIFY(!npmDir_.isEmpty());
        // An earlier installation in the same directory is reused, so later runs need neither npm
        // nor the network.
        if (QFile::exists(npmDir_ + QStringLiteral("/node_modules/amf3-ts/package.json"))) return;
        const QString npm = QStandardPaths::findExecutable(QStringLiteral("npm"));
        if (npm.isEmpty())
            QSKIP("npm is not installed: the AMF interop test installs amf3-ts with it");
        QDir().mkpath(npmDir_);
        QProcess p;
        // npm's messages on both channels are merged, so the skip text can quote the end of
        // whatever it printed.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(npm, {QStringLiteral("install"), QStringLiteral("--no-save"),
                      QStringLiteral("--no-audit"), QStringLiteral("--no-fund"),
                      QStringLiteral("--prefix"), npmDir_, QStringLiteral("amf3-ts@1.1.0")});
        const bool done = p.waitForFinished(240000);
        // The package file is checked as well as the exit code, because the tests need the
        // installed files and not just a successful npm run.
        if (!done || p.exitCode() != 0 ||
            !QFile::exists(npmDir_ + QStringLiteral("/node_modules/amf3-ts/package.json"))) {
            // Just the last 400 bytes are kept, as the reason for a failed installation usually
            // stands at the end.
            const QByteArray out = p.readAll().right(400);
            QSKIP(qPrintable(
                QStringLiteral("cannot install amf3-ts from the npm registry (unreachable?): ") +
                QString::fromUtf8(out)));
        }
    }

    // Sends one hex line per value and expects one JSON line per value in the same order, so
    // values and results are matched by index. Each value is encoded by its own call, so
    // references can only point within one line.
    void oursReadThere() {
        auto shared = ObjectPtr::create(QString(), true);
        shared->insertDynamic(QStringLiteral("id"), 7);
        shared->insertDynamic(QStringLiteral("name"), QStringLiteral("shared"));
        const QDateTime t0 = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);

        // The integers stand on both sides of each length step of the variable-length AMF3
        // integer: 127 fits one byte and 128 needs two, then 16383 and 16384, then 2097151 and
        // 2097152. 268435455 and -268435456 are the limits of the signed 29-bit range; the two
        // qint64 values lie one beyond them and cannot be sent as AMF3 integers.
        QVariantList values{0,
                            127,
                            128,
                            16383,
                            16384,
                            2097151,
                            2097152,
                            268435455,
                            -1,
                            -268435456,
                            qint64(268435456),
                            qint64(-268435457),
                            1.5,
                            -0.25,
                            std::nan(""),
                            qInf(),
                            1e300,
                            true,
                            false,
                            null(),
                            QVariant(),
                            QStringLiteral(""),
                            QStringLiteral("login"),
                            QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"),
                            QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                            t0,
                            QDateTime::fromMSecsSinceEpoch(-86400000, Qt::UTC),
                            QByteArray("\x01\xFF", 2),
                            QVariantList{1, QStringLiteral("a"),
                                         QVariantList{QStringLiteral("b"), QStringLiteral("a")},
                                         QVariantMap{{QStringLiteral("x"), QStringLiteral("a")}}},
                            QVariantMap{{QStringLiteral("k"), QVariantList{}},
                                        {QStringLiteral("m"), QVariantMap{}}},
                            QVariant::fromValue(Vector{Vector::Int, false, {}, {-1, 2}}),
                            QVariant::fromValue(Vector{Vector::UInt, true, {}, {7u}}),
                            QVariant::fromValue(Vector{Vector::Double, false, {}, {0.5, -2.0}})};
        // Object-table numbering: dates, byte arrays and arrays take slots
        // before the shared object is referenced again.
        values.append(QVariant(QVariantList{t0, QByteArray("x"), QVariant::fromValue(shared),
                                            QVariantList{t0}, QVariant::fromValue(shared),
                                            QStringLiteral("login"), QStringLiteral("login")}));
        // A page of anonymous records with repeated strings and dates.
        QVariantList page;
        // The references repeat every seven records, R0 to R6, so later ones can be sent as string
        // references. The owner is the same object in all 50 records, while each date differs by a
        // second. The weight alternates between whole and half numbers.
        for (int i = 0; i < 50; ++i)
            page.append(QVariantMap{{QStringLiteral("num"), i},
                                    {QStringLiteral("ref"), QStringLiteral("R%1").arg(i % 7)},
                                    {QStringLiteral("when"), t0.addSecs(i)},
                                    {QStringLiteral("owner"), QVariant::fromValue(shared)},
                                    {QStringLiteral("weight"), i * 0.5}});
        // Wrapping the list in a QVariant adds it as one value; appending the QVariantList
        // directly would add its 50 records one by one.
        values.append(QVariant(page));

        QByteArray input;
        QList<QJsonValue> expected;
        for (const QVariant& v : values) {
            input += Writer3::encode(v).toHex() + '\n';
            // The expectation goes through JSON text too, as the script's answer does.
            expected.append(normalized(describe(v)));
        }
        // A character outside the BMP, written as 4-byte UTF-8 for a reader
        // that does not take surrogate pairs.
        Options utf8;
        utf8.supplementaryAsSurrogatePairs = false;
        const QString emoji = QStringLiteral("colis ") + QString::fromUcs4(U"\U0001F4E6");
        input += Writer3::encode(emoji, utf8).toHex() + '\n';
        expected.append(normalized(emoji));

        const QList<QByteArray> lines = runNode(QStringLiteral("decode"), input).split('\n');
        // Splitting output that ends in a newline leaves an empty last item, so N answers give N +
        // 1 items. The check also keeps the index in the loop below within range when the script
        // stopped early.
        QVERIFY(lines.size() > expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QJsonValue got = parseLine(lines[i]);
            QVERIFY2(got == expected[i],
                     qPrintable(QStringLiteral("value %1: there %2, here %3")
                                    .arg(i)
                                    .arg(QString::fromUtf8(lines[i]))
                                    .arg(QString::fromUtf8(QJsonDocument(QJsonArray{expected[i]})
                                                               .toJson(QJsonDocument::Compact)))));
        }
    }

    // Each line from the script is hex, a tab, and the JSON it expects. The reader must consume
    // exactly the bytes of the line and describe the same value.
    void theirsReadHere() {
        const QList<QByteArray> lines = runNode(QStringLiteral("encode"), {}).split('\n');
        int checked = 0;
        for (const QByteArray& line : lines) {
            if (line.trimmed().isEmpty()) continue;
            const qsizetype tab = line.indexOf('\t');
            // Requires the tab and at least one character of hex before it.
            QVERIFY(tab > 0);
            const QByteArray bytes = QByteArray::fromHex(line.left(tab));
            const QJsonValue expected = parseLine(line.mid(tab + 1));
            try {
                // A new reader for each line starts with empty reference tables, matching values
                // that were encoded separately.
                Reader3 r(bytes);
                const QVariant v = r.read();
                // Bytes left over mean that a length was misread, even if the value itself looks
                // right.
                QVERIFY2(r.atEnd(), line.constData());
                const QJsonValue got = normalized(describe(v));
                QVERIFY2(
                    got == expected,
                    qPrintable(QString::fromUtf8(line) + QStringLiteral(" -> ") +
                               QString::fromUtf8(
                                   QJsonDocument(QJsonArray{got}).toJson(QJsonDocument::Compact))));
            } catch (const DecodeError& e) {
                // An exception is turned into a failure that names the input line; otherwise it
                // would leave the test without saying which value was refused.
                QFAIL(qPrintable(QString::fromUtf8(line) + QStringLiteral(": ") +
                                 QString::fromUtf8(e.what())));
            }
            ++checked;
        }
        // Without a minimum count, a script that printed nothing would let the loop run zero times
        // and the test pass.
        QVERIFY(checked >= 30);
    }
};

QTEST_GUILESS_MAIN(TestAmfInterop)
#include "tst_AmfInterop.moc"
