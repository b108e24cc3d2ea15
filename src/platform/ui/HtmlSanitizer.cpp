/*
 * Filters markup in one pass from left to right and, from the filtered result, makes plain text.
 * sanitize() gathers runs of text, which are decoded and then escaped again, and hands each tag to
 * readTag(); a tag is written anew from its checked name and attributes, not copied from the
 * input. A stack of open elements lets it close them in order. toPlainText() runs sanitize() first
 * and relies on the form of its output, so a change to what sanitize() writes must be matched
 * there.
 */
#include "platform/ui/HtmlSanitizer.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

namespace nimbi::ui {

namespace {

// Lower case throughout, because readTag() lowers a tag's name before it is looked up here.
const QSet<QString>& keptElements() {
    static const QSet<QString> set{
        QStringLiteral("p"),  QStringLiteral("br"), QStringLiteral("b"),   QStringLiteral("strong"),
        QStringLiteral("i"),  QStringLiteral("em"), QStringLiteral("u"),   QStringLiteral("ul"),
        QStringLiteral("ol"), QStringLiteral("li"), QStringLiteral("font")};
    return set;
}

// Elements whose content is code, a resource or a form, never text to show.
// (Void elements such as embed and frame have no content: they go as any tag.)
const QSet<QString>& droppedWithContent() {
    static const QSet<QString> set{
        QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("iframe"),
        QStringLiteral("object"),   QStringLiteral("applet"),   QStringLiteral("svg"),
        QStringLiteral("math"),     QStringLiteral("head"),     QStringLiteral("title"),
        QStringLiteral("template"), QStringLiteral("noscript"), QStringLiteral("textarea"),
        QStringLiteral("select"),   QStringLiteral("audio"),    QStringLiteral("video"),
        QStringLiteral("canvas"),   QStringLiteral("frameset"), QStringLiteral("noembed"),
        QStringLiteral("noframes"), QStringLiteral("xml")};
    return set;
}

// The lookup is case-sensitive: "eacute" and "Eacute" are two characters. A name absent from the
// table stays in the text as written.
const QHash<QString, char32_t>& namedEntities() {
    static const QHash<QString, char32_t> table{
        {QStringLiteral("amp"), U'&'},      {QStringLiteral("lt"), U'<'},
        {QStringLiteral("gt"), U'>'},       {QStringLiteral("quot"), U'"'},
        {QStringLiteral("apos"), U'\''},    {QStringLiteral("nbsp"), 0xA0},
        {QStringLiteral("euro"), 0x20AC},   {QStringLiteral("laquo"), 0xAB},
        {QStringLiteral("raquo"), 0xBB},    {QStringLiteral("deg"), 0xB0},
        {QStringLiteral("copy"), 0xA9},     {QStringLiteral("reg"), 0xAE},
        {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("ndash"), 0x2013},
        {QStringLiteral("mdash"), 0x2014},  {QStringLiteral("rsquo"), 0x2019},
        {QStringLiteral("lsquo"), 0x2018},  {QStringLiteral("rdquo"), 0x201D},
        {QStringLiteral("ldquo"), 0x201C},  {QStringLiteral("agrave"), 0xE0},
        {QStringLiteral("aacute"), 0xE1},   {QStringLiteral("acirc"), 0xE2},
        {QStringLiteral("auml"), 0xE4},     {QStringLiteral("ccedil"), 0xE7},
        {QStringLiteral("egrave"), 0xE8},   {QStringLiteral("eacute"), 0xE9},
        {QStringLiteral("ecirc"), 0xEA},    {QStringLiteral("euml"), 0xEB},
        {QStringLiteral("igrave"), 0xEC},   {QStringLiteral("iacute"), 0xED},
        {QStringLiteral("icirc"), 0xEE},    {QStringLiteral("iuml"), 0xEF},
        {QStringLiteral("ntilde"), 0xF1},   {QStringLiteral("ograve"), 0xF2},
        {QStringLiteral("oacute"), 0xF3},   {QStringLiteral("ocirc"), 0xF4},
        {QStringLiteral("ouml"), 0xF6},     {QStringLiteral("ugrave"), 0xF9},
        {QStringLiteral("uacute"), 0xFA},   {QStringLiteral("ucirc"), 0xFB},
        {QStringLiteral("uuml"), 0xFC},     {QStringLiteral("Agrave"), 0xC0},
        {QStringLiteral("Eacute"), 0xC9},   {QStringLiteral("Egrave"), 0xC8},
        {QStringLiteral("Ccedil"), 0xC7},   {QStringLiteral("szlig"), 0xDF}};
    return table;
}

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':';
}

// Decodes the character references of `s`; an unknown or broken one stays as
// it was written.
QString decode(QStringView s) {
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c != u'&') {
            out += c;
            ++i;
            continue;
        }
        const qsizetype semi = s.indexOf(u';', i + 1);
        // The name between '&' and ';' may have at most 11 characters. A plain ampersand in a
        // sentence is thus not paired with a semicolon far behind it.
        if (semi < 0 || semi - i > 12) {
            out += c;
            ++i;
            continue;
        }
        const QStringView name = s.sliced(i + 1, semi - i - 1);
        char32_t code = 0;
        bool ok = false;
        if (name.startsWith(u'#')) {
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            // The digits start after "#" or "#x": "&#65;" reads "65" in base 10 and "&#x41;" reads
            // "41" in base 16, both giving 'A'. With no digits, or with other characters among
            // them, toUInt() clears ok and the reference stays as written.
            const uint value = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // Nothing invisible or invalid is let in through a reference.
            if (ok && (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)))
                code = 0xFFFD;
            else if (ok && value < 0x20 && value != '\n' && value != '\t')
                code = 0xFFFD;
            else
                code = value;
        } else {
            const auto it = namedEntities().constFind(name.toString());
            ok = it != namedEntities().constEnd();
            if (ok) code = *it;
        }
        if (!ok) {
            // Only the '&' is copied; the characters after it are then scanned like any others.
            out += c;
            ++i;
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        // Continuing behind the semicolon means that a result is not decoded a second time:
        // "&amp;lt;" becomes the text "&lt;", not "<".
        i = semi + 1;
    }
    return out;
}

// Takes text that is already decoded. Given "&lt;b&gt;" in the source, decode() yields "<b>" and
// this writes "&lt;b&gt;" again, so it cannot turn into a tag. Undecoded text would have its
// ampersands escaped twice.
void appendEscaped(QString& out, QStringView text) {
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            default:
                // Control characters other than line breaks and tabs are dropped.
                if (c.unicode() >= 0x20 || c == u'\n' || c == u'\t' || c == u'\r') out += c;
        }
    }
}

// One tag as read from the source: the tag and attribute names are in lower case, the attribute
// values decoded but not yet checked.
struct Tag {
    QString name;
    bool closing = false;
    bool selfClosing = false;
    QList<QPair<QString, QString>> attributes;
};

// Reads the tag that starts at `s[i]` ('<' followed by a letter, or by '/' and a
// letter); `i` ends after its '>' (or at the end of the text).
Tag readTag(QStringView s, qsizetype& i) {
    Tag tag;
    ++i;  // '<'
    if (i < s.size() && s[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < s.size() && isNameChar(s[i])) ++i;
    tag.name = s.sliced(nameStart, i - nameStart).toString().toLower();
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'>') {
            ++i;
            return tag;
        }
        if (c == u'/') {
            // Holds only if no attribute follows: the next one resets it below. So "<b/>" is
            // self-closing, while "<b / x>" is not.
            tag.selfClosing = true;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        tag.selfClosing = false;
        const qsizetype attrStart = i;
        // A '/' ends an attribute name, so in "<font x/>" the name is "x" and the slash is then
        // seen as self-closing.
        while (i < s.size() && !s[i].isSpace() && s[i] != u'>' && s[i] != u'=' &&
               !(s[i] == u'/' && attrStart != i))
            ++i;
        if (i == attrStart) {  // a stray '=' or '/'
            ++i;
            continue;
        }
        const QString attr = s.sliced(attrStart, i - attrStart).toString().toLower();
        while (i < s.size() && s[i].isSpace()) ++i;
        QString value;
        if (i < s.size() && s[i] == u'=') {
            ++i;
            while (i < s.size() && s[i].isSpace()) ++i;
            if (i < s.size() && (s[i] == u'"' || s[i] == u'\'')) {
                const QChar quote = s[i++];
                const qsizetype end = s.indexOf(quote, i);
                // A '>' inside quotes belongs to the value and does not end the tag. When the
                // closing quote is missing, the value takes the rest of the text.
                const qsizetype stop = end < 0 ? s.size() : end;
                value = decode(s.sliced(i, stop - i));
                i = end < 0 ? s.size() : end + 1;
            } else {
                // An unquoted value ends only at white space or '>'. In "<font color=red/>" it is
                // therefore "red/", which the colour pattern in keptAttributes() refuses, and the
                // tag does not count as self-closing.
                const qsizetype valueStart = i;
                while (i < s.size() && !s[i].isSpace() && s[i] != u'>') ++i;
                value = decode(s.sliced(valueStart, i - valueStart));
            }
        }
        tag.attributes.append({attr, value});
    }
    return tag;
}

// Tells a tag from a '<' used as a character: "a < b" and "<3" are text, "<b" and "</b" start a
// tag. readTag() is called only after this test has passed.
bool startsTag(QStringView s, qsizetype i) {
    if (i + 1 >= s.size()) return false;
    const QChar next = s[i + 1];
    if (next.isLetter()) return true;
    return next == u'/' && i + 2 < s.size() && s[i + 2].isLetter();
}

// The attributes a kept element keeps, checked; every other one goes.
QString keptAttributes(const Tag& tag) {
    if (tag.name != QLatin1String("font")) return {};
    // The value goes between quotes in the output without being escaped. That works because both
    // patterns cover the whole value and admit no quote, '&', '<' or '>'; a looser pattern would
    // need escaping as well.
    static const QRegularExpression colour(
        QStringLiteral("^(#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|[a-zA-Z]{1,20})$"));
    static const QRegularExpression size(QStringLiteral("^[+-]?[1-7]$"));
    QString out;
    for (const auto& [name, value] : tag.attributes) {
        // Surrounding white space is removed first, so " +2 " passes as "+2"; a size of "8" or
        // "12" fails and the attribute is left out.
        const QString v = value.trimmed();
        if (name == QLatin1String("color") && colour.match(v).hasMatch())
            out += QStringLiteral(" color=\"%1\"").arg(v);
        else if (name == QLatin1String("size") && size.match(v).hasMatch())
            out += QStringLiteral(" size=\"%1\"").arg(v);
    }
    return out;
}

}  // namespace

QString HtmlSanitizer::sanitize(const QString& html) {
    const QStringView s(html);
    QString out;
    out.reserve(html.size());
    QStringList open;  // kept elements not closed yet, innermost last
    qsizetype i = 0;
    // The characters from textStart up to i are text not written yet. Every branch that consumes
    // markup has to flush them first and then set textStart behind the markup.
    qsizetype textStart = 0;
    // Writes the pending text but leaves textStart alone; the callers move it once they know where
    // the markup ends.
    auto flushText = [&](qsizetype end) {
        if (end > textStart) appendEscaped(out, decode(s.sliced(textStart, end - textStart)));
    };
    while (i < s.size()) {
        if (s[i] != u'<') {
            ++i;
            continue;
        }
        if (s.sliced(i).startsWith(QLatin1String("<!--"))) {
            flushText(i);
            // The search starts behind "<!--", so the dashes of the opening cannot serve as the
            // end. A comment that is not closed takes the rest of the text with it.
            const qsizetype end = s.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? s.size() : end + 3;
            textStart = i;
            continue;
        }
        if (i + 1 < s.size() && (s[i + 1] == u'!' || s[i + 1] == u'?')) {
            flushText(i);
            // Declarations and processing instructions end at the first '>', or at the end of the
            // text if there is none.
            const qsizetype end = s.indexOf(u'>', i);
            i = end < 0 ? s.size() : end + 1;
            textStart = i;
            continue;
        }
        if (!startsTag(s, i)) {
            // As textStart stays put, the '<' remains in the pending run and comes out as "&lt;".
            ++i;  // a lone '<' is text
            continue;
        }
        flushText(i);
        const Tag tag = readTag(s, i);
        textStart = i;
        // An end tag of such an element with no start before it is not handled here; it fails the
        // test for kept elements below and vanishes alone.
        if (!tag.closing && droppedWithContent().contains(tag.name)) {
            if (tag.selfClosing) continue;
            // Everything up to its own end tag goes, or the rest of the text.
            const QString endTag = QStringLiteral("</") + tag.name;
            qsizetype end = i;
            for (;;) {
                end = s.indexOf(endTag, end, Qt::CaseInsensitive);
                if (end < 0) break;
                const qsizetype after = end + endTag.size();
                if (after >= s.size() || !isNameChar(s[after])) break;
                end = after;  // "</scripts" is not the end of "script"
            }
            if (end < 0) {
                i = s.size();
            } else {
                // White space or anything else between the name and the '>' of the end tag is
                // skipped too, as in "</script >".
                const qsizetype close = s.indexOf(u'>', end);
                i = close < 0 ? s.size() : close + 1;
            }
            textStart = i;
            continue;
        }
        // Only the tag goes. As textStart is already behind it, "<a href='x'>news</a>" leaves
        // "news".
        if (!keptElements().contains(tag.name)) continue;
        if (tag.name == QLatin1String("br")) {
            // A line break has no content, so it is not put on the stack, and "</br>" writes
            // nothing.
            if (!tag.closing) out += QLatin1String("<br/>");
            continue;
        }
        if (!tag.closing) {
            out += u'<' + tag.name + keptAttributes(tag) + u'>';
            // "<b/>" becomes "<b></b>" at once and does not go on the stack; otherwise the text
            // behind it would turn bold.
            if (tag.selfClosing)
                out += QStringLiteral("</") + tag.name + u'>';
            else
                open.append(tag.name);
            continue;
        }
        // An end tag closes its element and whatever is still open inside it; an
        // end tag of nothing open is dropped.
        const qsizetype at = open.lastIndexOf(tag.name);
        // For "<b><i>x</b></i>" the stack holds b, i when "</b>" comes, so `at` is 0: i is closed,
        // then b, giving "<b><i>x</i></b>". The "</i>" that follows finds nothing open.
        if (at < 0) continue;
        while (open.size() > at) out += QStringLiteral("</") + open.takeLast() + u'>';
    }
    // The last run of text has no tag behind it to flush it, and must be written before the
    // elements around it are closed.
    flushText(s.size());
    while (!open.isEmpty()) out += QStringLiteral("</") + open.takeLast() + u'>';
    return out;
}

QString HtmlSanitizer::toPlainText(const QString& html) {
    // The filtered text holds only kept elements, well formed, and text escaped
    // with the four references appendEscaped writes.
    const QString safe = sanitize(html);
    // A view into `safe`, which therefore has to stay unchanged until the end.
    const QStringView s(safe);
    QStringList lines;
    QString line;
    bool space = false;  // white space pending inside the line
    QList<int> lists;    // per open list: 0 for bullets, else the next number
    // Empty lines are not stored, so an empty paragraph or several breaks in a row leave no blank
    // line.
    auto endLine = [&] {
        if (!line.isEmpty()) lines << line;
        line.clear();
        space = false;
    };
    // White space is only noted and written when a character follows, which collapses runs and
    // drops it at both ends of a line: " a \n b " gives "a b". A no-break space counts as a
    // character and is written as a plain space.
    auto put = [&](QStringView text) {
        for (const QChar c : text) {
            if (c.isSpace() && c != QChar::Nbsp) {
                space = !line.isEmpty();
                continue;
            }
            // The list markers end in a space already, so "<li> one" gives one space after the
            // marker, not two.
            if (space && !line.endsWith(u' ')) line += u' ';
            space = false;
            line += c == QChar::Nbsp ? QChar(u' ') : c;
        }
    };
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'<') {
            const qsizetype end = s.indexOf(u'>', i);
            const QStringView tag = s.sliced(i + 1, (end < 0 ? s.size() : end) - i - 1);
            i = end < 0 ? s.size() : end + 1;
            const bool closing = tag.startsWith(u'/');
            QStringView name = closing ? tag.sliced(1) : tag;
            // Reduces the tag to its bare name: "font color=..." to "font", and below "br/" to
            // "br".
            if (const qsizetype cut = name.indexOf(u' '); cut >= 0) name = name.first(cut);
            if (name.endsWith(u'/')) name.chop(1);
            if (name == u"br" || name == u"p") {
                endLine();
            } else if (name == u"ul" || name == u"ol") {
                endLine();
                // The lists form a stack, so after a nested list has ended the outer one goes on
                // with its own next number.
                if (closing && !lists.isEmpty())
                    lists.removeLast();
                else if (!closing)
                    lists << (name == u"ol" ? 1 : 0);
            } else if (name == u"li") {
                endLine();
                // The stored number is used and then raised: a new ordered list holds 1, its first
                // item reads "1. " and leaves 2. An item in a bulleted list, or outside any list,
                // gets a bullet.
                if (!closing && !lists.isEmpty() && lists.last() > 0)
                    line = QString::number(lists.last()++) + QStringLiteral(". ");
                else if (!closing)
                    line = QStringLiteral("\u2022 ");
            }
            continue;
        }
        const qsizetype next = s.indexOf(u'<', i);
        const qsizetype stop = next < 0 ? s.size() : next;
        QString text = s.sliced(i, stop - i).toString();
        // The ampersand has to come last. The text "&lt;" arrives as "&amp;lt;"; with "&amp;"
        // replaced first it would be taken for a reference again and end as "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        put(text);
        i = stop;
    }
    // Text behind the last block has no tag to end its line.
    endLine();
    return lines.join(u'\n');
}

}  // namespace nimbi::ui
