#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace nimbi::ui {

// Markup from the server (the network news) is shown as formatting only
// through this filter, which keeps simple formatting and drops everything else,
// so that showing it never loads anything, runs anything or links anywhere.
// Every view that renders such markup goes through it (the news rows, the home
// screen's news line); for QML it is the singleton HtmlSanitizer of
// Nimbi.Platform.Ui.
//
// - kept: p, br, b, strong, i, em, u, ul, ol, li, and font with a plain colour
//   (#rgb, #rrggbb or a colour name) and a size (1 to 7, or +n / -n);
// - dropped with their content: script, style, iframe, object, applet, svg,
//   math, head, title, template, noscript, textarea, select, audio, video,
//   canvas, frameset, noembed, noframes, xml;
// - dropped, their text kept: every other element (links and images included),
//   every other attribute (style, event handlers, addresses), comments,
//   declarations and processing instructions.
//
// Text is decoded (character references included) and written back escaped, so
// that what was text stays text. The result is well formed: every kept element
// is closed, in order.
//
// `toPlainText` gives the words of the same text without any markup, as a
// reader sees them: white space collapsed, a line per paragraph, break and
// list item (items marked "• ", or numbered in an ordered list), references
// decoded, and nothing of the content that `sanitize` drops.
class HtmlSanitizer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit HtmlSanitizer(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString sanitize(const QString& html);
    Q_INVOKABLE static QString toPlainText(const QString& html);
};

}  // namespace nimbi::ui
