/*
 * Runs a command-line AMF decoder as a separate process and compares its exit code and printed
 * text with exact expectations. Each test builds its input from hex, passes it to run(), and gets
 * back a Run holding the exit code and both output streams. The cases cover a bare AMF3 value, a
 * whole packet printed as JSON and summarised by --check, and a packet cut short. The program to
 * start is named by the AMFDUMP environment variable, so that must be set first.
 */
#include <QProcess>
#include <QTest>

// Runs the amfdump tool on small inputs through standard input.
class TestAmfDump : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };

    // Closing the write channel gives the child its end of input; without it, a tool that reads to
    // the end of standard input would wait until the 30 second limit. Both streams are read after
    // the process has ended, so the result holds complete output.
    Run run(const QStringList& args, const QByteArray& input) {
        QProcess p;
        p.start(qEnvironmentVariable("AMFDUMP"), args);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }

private slots:
    // 0x53 is binary 101 0011: the low bits mark an inline object with inline traits that is
    // neither externalizable nor dynamic, and 0x53 >> 4 gives 5 named members. The names come
    // first, then five values in the same order. The expected text keeps "b" before "a", so sorted
    // output would fail. The last value, 0A 00, refers to object 0, the outer object itself.
    void amf3Value() {
        // Typed object Foo{b: NaN, a: date 0, c: bytes 01 ff, d: undefined,
        // self: back reference}: alias first, wire order kept.
        const QByteArray in = QByteArray::fromHex(
            "0A 53 07 46 6F 6F 03 62 03 61 03 63 03 64 09 73 65 6C 66"
            " 05 7F F8 00 00 00 00 00 00 08 01 00 00 00 00 00 00 00 00 0C 05 01 FF 00 0A 00");
        const Run r = run({QStringLiteral("--amf3")}, in);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("{\n"
                                                          "  \"$alias\": \"Foo\",\n"
                                                          "  \"b\": \"NaN\",\n"
                                                          "  \"a\": \"1970-01-01T00:00:00.000Z\",\n"
                                                          "  \"c\": \"01ff\",\n"
                                                          "  \"d\": {\"$undefined\": true},\n"
                                                          "  \"self\": {\"$ref\": 0}\n"
                                                          "}\n"));
    }

    // The body length 0x13 is 19 bytes: 5 for the array marker and count, 9 for the number and 5
    // for the two-byte string.
    void packetAndCheck() {
        // One header "h" (must understand) = "x\"", one message with [1.5, "é"].
        const QByteArray in = QByteArray::fromHex(
            "00 03 00 01 00 01 68 01 00 00 00 05 02 00 02 78 22"
            " 00 01 00 01 74 00 01 72 00 00 00 13 0A 00 00 00 02 00 3F F8 00 00 00 00 00 00 02 00 "
            "02 C3 A9");
        Run r = run({}, in);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.out), QString::fromUtf8("{\n"
                                                             "  \"version\": 3,\n"
                                                             "  \"headers\": [\n"
                                                             "    {\n"
                                                             "      \"name\": \"h\",\n"
                                                             "      \"mustUnderstand\": true,\n"
                                                             "      \"value\": \"x\\\"\"\n"
                                                             "    }\n"
                                                             "  ],\n"
                                                             "  \"messages\": [\n"
                                                             "    {\n"
                                                             "      \"targetUri\": \"t\",\n"
                                                             "      \"responseUri\": \"r\",\n"
                                                             "      \"body\": [\n"
                                                             "        1.5,\n"
                                                             "        \"\xC3\xA9\"\n"
                                                             "      ]\n"
                                                             "    }\n"
                                                             "  ]\n"
                                                             "}\n"));
        r = run({QStringLiteral("--check")}, in);
        QCOMPARE(r.exitCode, 0);
        // The four values are the header string, the array and its two elements.
        QVERIFY2(r.out.startsWith("ok: 4 values, 48 bytes, "), r.out.constData());
        QCOMPARE(r.out.count('\n'), 1);
    }

    // After two empty URIs, the body length field starts at byte 10 and declares 9 bytes, but a
    // single byte follows. The error names the offset of that length field, and nothing may reach
    // standard output before the failure is found.
    void malformedInput() {
        const Run r = run({}, QByteArray::fromHex("00 03 00 00 00 01 00 00 00 00 00 00 00 09 05"));
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains("truncated") && r.err.contains("at byte 10"), r.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestAmfDump)
#include "tst_AmfDump.moc"
