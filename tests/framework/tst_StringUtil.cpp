#include "framework/lang/StringUtil.h"

#include <QtTest>

using nimbi::framework::StringUtil;

// A missing text is a null QString; the empty text is not null.
static const QString kMissing;
static const QString kEmpty = QStringLiteral("");

class TestStringUtil : public QObject {
    Q_OBJECT

private slots:
    void trim_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << kMissing << kMissing << kMissing;
        QTest::newRow("empty") << kEmpty << kMissing << kEmpty;
        QTest::newRow("blanks and tabs") << QStringLiteral(" \t \t") << kMissing << kEmpty;
        QTest::newRow("inner blanks kept")
            << QStringLiteral("\n a  b \r\f") << kMissing << QStringLiteral("a  b");
        QTest::newRow("empty set is white space")
            << QStringLiteral("  ab ") << kEmpty << QStringLiteral("ab");
        QTest::newRow("x and hyphen")
            << QStringLiteral("x-xa-bx-") << QStringLiteral("x-") << QStringLiteral("a-b");
        QTest::newRow("set leaves blanks")
            << QStringLiteral(" xa ") << QStringLiteral("x") << QStringLiteral(" xa ");
        QTest::newRow("regex specials are literal")
            << QStringLiteral("].a.]") << QStringLiteral("].") << QStringLiteral("a");
        QTest::newRow("other unicode spaces stay")
            << QStringLiteral("\u00a0a\u00a0") << kMissing << QStringLiteral("\u00a0a\u00a0");
    }
    void trim() {
        QFETCH(QString, text);
        QFETCH(QString, set);
        QFETCH(QString, expected);
        const QString got = StringUtil::trim(text, set);
        QCOMPARE(got, expected);
        QCOMPARE(got.isNull(), expected.isNull());
    }

    void trimWithPatternAndOneSide() {
        const QRegularExpression range(QStringLiteral("a-c"),
                                       QRegularExpression::CaseInsensitiveOption);
        // The pattern's own options are dropped: "A" is not in a-c.
        QCOMPARE(StringUtil::trim(QStringLiteral("abAxcb"), range), QStringLiteral("Ax"));
        QCOMPARE(StringUtil::leftTrim(QStringLiteral("  a  ")), QStringLiteral("a  "));
        QCOMPARE(StringUtil::rightTrim(QStringLiteral("  a  ")), QStringLiteral("  a"));
    }

    void padAndRepeat() {
        QCOMPARE(StringUtil::pad(QStringLiteral("ab"), 5, kMissing, StringUtil::PAD_BOTH),
                 QStringLiteral("  ab "));
        QCOMPARE(
            StringUtil::pad(QStringLiteral("ab"), 7, QStringLiteral("xy"), StringUtil::PAD_LEFT),
            QStringLiteral("xyxyxab"));
        QCOMPARE(StringUtil::pad(QStringLiteral("ab"), 4), QStringLiteral("ab  "));
        QCOMPARE(StringUtil::pad(QStringLiteral("abc"), 2), QStringLiteral("abc"));
        QVERIFY(StringUtil::pad(kMissing, 4).isNull());
        QCOMPARE(StringUtil::pad(QStringLiteral("ab"), 5, QStringLiteral("-"), 7.0),
                 QStringLiteral("---ab"));  // ratio clamped to 1

        QVERIFY(StringUtil::repeat(QStringLiteral("ab"), 0).isNull());
        QVERIFY(StringUtil::repeat(kEmpty, 0).isNull());
        QCOMPARE(StringUtil::repeat(kEmpty, 3), kEmpty);
        QCOMPARE(StringUtil::repeat(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    }

    void explode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("separator");  // QString or QRegularExpression; null: none
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        const QString abc = QStringLiteral("a,b,c");
        QTest::newRow("no limit") << abc << QVariant(QStringLiteral(",")) << 2147483647
                                  << QStringList{"a", "b", "c"};
        QTest::newRow("limit 2 keeps the rest")
            << abc << QVariant(QStringLiteral(",")) << 2 << QStringList{"a", "b,c"};
        QTest::newRow("limit 1") << abc << QVariant(QStringLiteral(",")) << 1 << QStringList{abc};
        QTest::newRow("limit 0") << abc << QVariant(QStringLiteral(",")) << 0 << QStringList{};
        QTest::newRow("negative limit")
            << abc << QVariant(QStringLiteral(",")) << -4 << QStringList{};
        QTest::newRow("no separator") << abc << QVariant() << 5 << QStringList{abc};
        QTest::newRow("empty text")
            << kEmpty << QVariant(QStringLiteral(",")) << 5 << QStringList{};
        QTest::newRow("empty separator limit 3")
            << QStringLiteral("abcd") << QVariant(kEmpty) << 3 << QStringList{"a", "b", "cd"};
        QTest::newRow("empty separator, room for all")
            << QStringLiteral("abc") << QVariant(kEmpty) << 10 << QStringList{"a", "b", "c"};
        QTest::newRow("trailing separator gives an empty item")
            << QStringLiteral("a,") << QVariant(QStringLiteral(",")) << 10 << QStringList{"a", ""};
        QTest::newRow("text separator is literal and case-sensitive")
            << QStringLiteral("a.bXcxd") << QVariant(QStringLiteral("x")) << 10
            << QStringList{"a.bXc", "d"};
        QTest::newRow("pattern separator")
            << QStringLiteral("a1b22c") << QVariant(QRegularExpression(QStringLiteral("\\d+")))
            << 10 << QStringList{"a", "b", "c"};
    }
    void explode() {
        QFETCH(QString, text);
        QFETCH(QVariant, separator);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        StringUtil::Pattern sep;
        if (separator.metaType() == QMetaType::fromType<QRegularExpression>())
            sep = separator.toRegularExpression();
        else if (separator.isValid())
            sep = separator.toString().isNull() ? kEmpty : separator.toString();
        QCOMPARE(StringUtil::explode(text, sep, limit), expected);
    }

    void search() {
        QCOMPARE(StringUtil::indexOf(QStringLiteral("abcABC"), QStringLiteral("B")), 1);
        QCOMPARE(StringUtil::indexOf(QStringLiteral("abcABC"), QStringLiteral("B"), 0, true), 4);
        QCOMPARE(StringUtil::indexOf(QStringLiteral("abcABC"), QStringLiteral("a"), -3), 3);
        QCOMPARE(StringUtil::indexOf(QStringLiteral("abc"), QStringLiteral("a"), -30), 0);
        QCOMPARE(StringUtil::indexOf(QStringLiteral("abc"), kEmpty), -1);
        QCOMPARE(StringUtil::indexOf(kMissing, QStringLiteral("a")), -1);
        QCOMPARE(StringUtil::lastIndexOf(QStringLiteral("abcABC"), QStringLiteral("b")), 4);
        QCOMPARE(StringUtil::lastIndexOf(QStringLiteral("abcABC"), QStringLiteral("b"), 3), 1);
        QCOMPARE(StringUtil::lastIndexOf(QStringLiteral("abcABC"), QStringLiteral("B"), 3, true),
                 -1);
        QCOMPARE(StringUtil::lastIndexOf(QStringLiteral("abc"), QStringLiteral("abcd")), -1);
    }

    void truncateAndShorten_data() {
        QTest::addColumn<bool>("words");  // shorten (true) or truncate (false)
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("expected");
        const QString ten = QStringLiteral("abcdefghij");
        QTest::newRow("truncate 10 to 8")
            << false << ten << 8 << QStringLiteral("...") << QStringLiteral("abc...ij");
        QTest::newRow("truncate short text") << false << ten << 10 << QStringLiteral("...") << ten;
        QTest::newRow("truncate to 0") << false << ten << 0 << QStringLiteral("...") << kEmpty;
        QTest::newRow("truncate room 0")
            << false << ten << 3 << QStringLiteral("...") << QStringLiteral("...");
        QTest::newRow("truncate marker too long")
            << false << ten << 2 << QStringLiteral("...") << QStringLiteral("aj");
        QTest::newRow("shorten without separators")
            << true << ten << 8 << QStringLiteral("...") << QStringLiteral("abc...ij");
        QTest::newRow("shorten marker too long")
            << true << ten << 2 << QStringLiteral("...") << QStringLiteral("aj");
        QTest::newRow("shorten at words")
            << true << QStringLiteral("one two three four five") << 15 << QStringLiteral("...")
            << QStringLiteral("one two...five");
    }
    void truncateAndShorten() {
        QFETCH(bool, words);
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QString, marker);
        QFETCH(QString, expected);
        const QString got = words ? StringUtil::shorten(text, max, marker)
                                  : StringUtil::truncate(text, max, marker);
        QCOMPARE(got, expected);
    }

    void cdata_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with blanks")
            << QStringLiteral("  <![CDATA[ a<b> ]]>\n") << QStringLiteral(" a<b> ");
        QTest::newRow("empty section") << QStringLiteral("<![CDATA[]]>") << kEmpty;
        QTest::newRow("only begins like one")
            << QStringLiteral(" <![CDATA[abc ") << QStringLiteral(" <![CDATA[abc ");
        QTest::newRow("blank") << QStringLiteral("  ") << QStringLiteral("  ");
    }
    void cdata() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtil::trimCDataTags(text), expected);
    }

    void escapes() {
        QCOMPARE(StringUtil::regexpEscape(QStringLiteral("a-[]{}()*+?.,\\^$|b")),
                 QStringLiteral("a\\-\\[\\]\\{\\}\\(\\)\\*\\+\\?\\.\\,\\\\\\^\\$\\|b"));
        QCOMPARE(StringUtil::htmlEscape(QStringLiteral("a<b>&\"c\"")),
                 QStringLiteral("a&lt;b&gt;&amp;\"c\""));
        QCOMPARE(StringUtil::htmlUnescape(QStringLiteral("a &lt;b&gt; &amp; c")),
                 QStringLiteral("a <b> & c"));
        QCOMPARE(StringUtil::htmlUnescape(QStringLiteral("head<b>bold</b>")),
                 QStringLiteral("head"));
        QVERIFY(StringUtil::htmlUnescape(QStringLiteral("<b>bold</b>")).isNull());
        QVERIFY(StringUtil::htmlUnescape(QStringLiteral("a <b")).isNull());
        QVERIFY(StringUtil::htmlUnescape(kMissing).isNull());
    }

    void asciiAndRandom() {
        QVERIFY(StringUtil::asciiCodeToChar(31).isNull());
        QVERIFY(StringUtil::asciiCodeToChar(127).isNull());
        QCOMPARE(StringUtil::asciiCodeToChar(65), QStringLiteral("A"));
        QCOMPARE(StringUtil::asciiCodeToChar(126), QStringLiteral("~"));

        const QString empty = StringUtil::randomString(0);
        QVERIFY(empty.isEmpty() && !empty.isNull());
        const QString drawn = StringUtil::randomString(200);
        QCOMPARE(drawn.size(), 200);
        static const QRegularExpression alnum(QStringLiteral("\\A[a-zA-Z0-9]+\\z"));
        QVERIFY(alnum.match(drawn).hasMatch());
        QCOMPARE(StringUtil::randomString(5, QStringLiteral("q")), QStringLiteral("qqqqq"));
    }
};

QTEST_GUILESS_MAIN(TestStringUtil)
#include "tst_StringUtil.moc"
