// The news filter against hostile and ordinary markup: what is kept is simple
// formatting, and nothing that loads, runs or links survives.

#include <QTest>

#include "platform/ui/HtmlSanitizer.h"

using nimbi::ui::HtmlSanitizer;

class TstHtmlSanitizer : public QObject {
    Q_OBJECT

private slots:
    // Each row is a piece of markup and its exact expected output. The output is rebuilt from what
    // was understood, not cut from the input, so case, quotes and closing tags come out in one
    // form.
    void sanitize_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");

        // Kept formatting.
        QTest::newRow("plain text") << "Trafic perturbé"
                                    << "Trafic perturbé";
        // Tag names come out in lower case, and both spellings of the break become <br/>.
        QTest::newRow("paragraphs and breaks") << "<P>one<BR>two<br/>three</P>"
                                               << "<p>one<br/>two<br/>three</p>";
        QTest::newRow("bold italic underline")
            << "<b>b</b><strong>s</strong><i>i</i><em>e</em><u>u</u>"
            << "<b>b</b><strong>s</strong><i>i</i><em>e</em><u>u</u>";
        // The last item is never closed in the input; the end of its list closes it.
        QTest::newRow("lists") << "<ul><li>a</li><li>b</ul><ol><li>c</ol>"
                               << "<ul><li>a</li><li>b</li></ul><ol><li>c</li></ol>";
        // Colour and size are kept and put in double quotes; the typeface is dropped.
        QTest::newRow("font colour and size")
            << "<font color='#C00' size=\"+1\" face=\"Comic\">x</font>"
            << "<font color=\"#C00\" size=\"+1\">x</font>";
        QTest::newRow("font colour name") << "<font color=red>x</font>"
                                          << "<font color=\"red\">x</font>";
        // At the end of the input the innermost element is closed first: i, then b, then p.
        QTest::newRow("unclosed elements are closed in order") << "<p><b>bold <i>both"
                                                               << "<p><b>bold <i>both</i></b></p>";
        // </b> closes the open i first and then b. The later </i> finds nothing open and is
        // dropped, so y stands outside both.
        QTest::newRow("an end tag closes what is open inside it") << "<b><i>x</b>y</i>"
                                                                  << "<b><i>x</i></b>y";
        QTest::newRow("stray end tag") << "a</b>b"
                                       << "ab";

        // Resources and code.
        QTest::newRow("remote image") << "<p>a<img src=\"http://evil.example/t.png\">b</p>"
                                      << "<p>ab</p>";
        // A slash ends the tag name just as a space does, so this is still an img tag.
        QTest::newRow("image without quotes or spaces") << "<IMG/SRC=http://evil.example/x.png>x"
                                                        << "x";
        // The content goes with the element; dropping only the tags would leave the code as
        // visible text.
        QTest::newRow("script") << "<p>a</p><script>alert(1)</script><p>b</p>"
                                << "<p>a</p><p>b</p>";
        // Without an end tag everything up to the end of the input counts as script.
        QTest::newRow("script in capitals, unclosed") << "a<SCRIPT type=text/javascript>alert(1)"
                                                      << "a";
        // </scripts> does not end the script, since the whole name has to match; dropping goes on
        // to the real end tag.
        QTest::newRow("script holding a lookalike end") << "<script>x='</scripts>'</script>ok"
                                                        << "ok";
        // Everything up to the first ">" is one unknown tag and is dropped. The rest is text with
        // its ">" escaped, and the stray end tag disappears, so the pieces cannot join into a
        // script tag.
        QTest::newRow("split script tag") << "<scr<script>ipt>alert(1)</script>"
                                          << "ipt&gt;alert(1)";
        QTest::newRow("style element") << "<style>p{background:url(http://e.example/a)}</style>x"
                                       << "x";
        QTest::newRow("style attribute")
            << "<p style=\"background-image:url(http://e.example/a)\">x</p>"
            << "<p>x</p>";
        // The contents of iframe and object go with them. An embed has no content, so the "e"
        // behind it is ordinary text and stays.
        QTest::newRow("iframe, object, embed")
            << "<iframe src=\"http://e.example\">in</iframe><object data=\"file:///x\">o</object>"
               "<embed src=\"a.swf\">e"
            << "e";
        QTest::newRow("svg with an image") << "<svg><image href=\"http://e.example/a.png\"/></svg>x"
                                           << "x";
        // The three ways of writing an attribute value, in double quotes, in single quotes and
        // bare, are all dropped.
        QTest::newRow("event attributes")
            << "<p onclick=\"alert(1)\" onmouseover='x()'>x</p><b onload=y>b</b>"
            << "<p>x</p><b>b</b>";
        QTest::newRow("link to a file") << "<a href=\"file:///etc/passwd\">passwd</a>"
                                        << "passwd";
        QTest::newRow("javascript link") << "<a href=\"javascript:alert(1)\">click</a>"
                                         << "click";
        // Even an ordinary web link loses its tag; only the words remain.
        QTest::newRow("web link") << "<a href=\"https://www.velmar.example\">site</a>"
                                  << "site";
        // These elements have no end tag, so dropping them must not swallow the text that follows.
        QTest::newRow("base, link and meta")
            << "<base href=\"http://e.example/\"><link rel=stylesheet href=s.css>"
               "<meta http-equiv=refresh content=\"0;url=http://e.example\">x"
            << "x";
        // Unlike script, these elements lose only their tags and keep their text.
        QTest::newRow("body and table backgrounds")
            << "<body background=\"http://e.example/b.png\"><table background=\"a.png\">"
               "<tr><td>x</td></tr></table></body>"
            << "x";
        // The comment holds a ">" of its own; ending it there instead of at "-->" would leave the
        // rest of it as text.
        QTest::newRow("comment and declarations")
            << "<!DOCTYPE html><!-- <img src=x> --><?xml version=\"1.0\"?>x"
            << "x";
        // Both values fail their check and are dropped one by one, while the element stays.
        QTest::newRow("font colour that is not a colour")
            << "<font color=\"url(http://e.example)\" size=\"99\">x</font>"
            << "<font>x</font>";

        // Text stays text.
        QTest::newRow("escaped markup stays text") << "&lt;img src=x&gt; &amp; &quot;"
                                                   << "&lt;img src=x&gt; &amp; &quot;";
        // References are decoded and the result is escaped again: &#60; becomes "<" and leaves as
        // &lt;, so it cannot start a tag. Letters such as &#x41; come out as plain characters.
        QTest::newRow("numeric references") << "&#60;b&#62; &#x41;&#233;"
                                            << "&lt;b&gt; Aé";
        QTest::newRow("named references") << "caf&eacute; &euro;&nbsp;5"
                                          << "café €\u00a05";
        // What cannot be decoded stays readable, with its "&" escaped.
        QTest::newRow("unknown and broken references") << "&bogus; &#xZZ; & a"
                                                       << "&amp;bogus; &amp;#xZZ; &amp; a";
        // Zero, a control character and half of a surrogate pair are no text; each becomes the
        // replacement character U+FFFD.
        QTest::newRow("references to nothing visible") << "a&#0;b&#1;c&#xD800;"
                                                       << "a\ufffdb\ufffdc\ufffd";
        // A "<" followed by a space or a digit starts no tag and is escaped as text.
        QTest::newRow("lone angle brackets") << "1 < 2 > 0 <3"
                                             << "1 &lt; 2 &gt; 0 &lt;3";
        // The value is decoded before it is checked as a colour: &#35; is "#", which gives
        // #ff0000.
        QTest::newRow("entities in attributes") << "<font color=\"&#35;ff0000\">x</font>"
                                                << "<font color=\"#ff0000\">x</font>";
        QTest::newRow("empty") << ""
                               << "";
    }
    void sanitize() {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(HtmlSanitizer::sanitize(html), expected);
    }

    // The words without the markup: a line per paragraph, break and item,
    // white space as the reader sees it, text that looked like markup kept.
    void toPlainText_data() {
        // Expected texts have no line break at the end; a break stands only between two lines.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // The line break and the spaces in the source shrink to one space, as a browser would show
        // them; only the paragraph end starts a new line.
        QTest::newRow("paragraphs")
            << "<p>Traffic <b>disrupted</b>\n   in the valley.</p><p>Back  tomorrow.</p>"
            << "Traffic disrupted in the valley.\nBack tomorrow.";
        // Items of ul get a bullet and those of ol count from 1. The unclosed <li>a ends where the
        // next item starts, and the spaces around Friday go.
        QTest::newRow("break and lists")
            << "Hours:<br>open<ul><li>Monday</li><li> Friday </li></ul><ol><li>a<li>b</ol>"
            << "Hours:\nopen\n\u2022 Monday\n\u2022 Friday\n1. a\n2. b";
        // The space after the link and the dropped image leave exactly one space between the
        // words.
        QTest::newRow("dropped content and links")
            << "<script>alert(1)</script><a href=\"x\">See</a> <img src=\"y\">here"
            << "See here";
        // Decoded but not escaped again, so the result may hold "<b>" as characters and must be
        // shown as plain text, not as markup. The no-break space becomes an ordinary one.
        QTest::newRow("references") << "1 &lt; 2 &amp;&nbsp;&eacute;t&eacute; &lt;b&gt;"
                                    << "1 < 2 & \u00e9t\u00e9 <b>";
        QTest::newRow("plain") << "Traffic disrupted"
                               << "Traffic disrupted";
        QTest::newRow("empty") << ""
                               << "";
    }
    void toPlainText() {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(HtmlSanitizer::toPlainText(html), expected);
    }

    // Whatever comes in, nothing that names a resource or runs code comes out.
    void nothingHostileSurvives() {
        // Exact output does not matter here, only what must be absent; visible text in these
        // inputs has to avoid the listed words, since the search covers the whole output.
        const QStringList hostile{
            "<img src=\"http://e.example/a.png\"><a href=\"file:///etc/passwd\">x</a>",
            "<p style=\"x\" onclick=\"y\" background=\"z\">t</p>",
            "<<script>script>alert(1)<</script>/script>",
            "<a href=javascript:alert(1)>x</a><iframe srcdoc=\"<img src=x>\">",
            "<font color=\"#fff\" onmouseover=\"x\" style=\"y\">t</font>"};
        for (const QString& html : hostile) {
            // Lower case first, so one spelling of each word is enough.
            const QString out = HtmlSanitizer::sanitize(html).toLower();
            for (const char* bad :
                 {"<img", "<a ", "<a>", "href", "src", "style", "onclick", "onmouseover", "<script",
                  "<iframe", "background", "file:", "javascript:"})
                QVERIFY2(!out.contains(QLatin1String(bad)), qPrintable(html + " -> " + out));
        }
    }
};

// No application object is created, so the sanitizer has to work without one.
QTEST_APPLESS_MAIN(TstHtmlSanitizer)
#include "tst_HtmlSanitizer.moc"
