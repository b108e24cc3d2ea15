#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>

namespace nimbi::shell {

// The layout of the app's action bar (NimbiActionBarSkin): the navigation
// group on the left, the action group on the right and, between them, either
// the screen's own title content (the title group, over the whole room left
// over) or the title text, left, right or centred in that room.
class ActionBarLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Input {
        qreal width = 0, height = 0;
        qreal paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
        bool navigationShown = false;
        qreal navigationWidth = 0;  // preferred
        bool actionShown = false;
        qreal actionWidth = 0;  // preferred
        bool titleContentShown = false;
        qreal titlePaddingLeft = 0, titlePaddingRight = 0;  // the title layout's paddings
        QString titleAlign = QStringLiteral("left");        // "left", "center", "right"
        qreal titleWidth = 0;                               // explicit or measured
        qreal titleHeight = 0;                              // explicit or measured
        qreal realTextHeight = 0;
    };
    struct Result {
        QRectF navigation;  // empty when not shown
        QRectF action;
        bool titleShown = false;
        QRectF title;
        bool titleGroupShown = false;
        QRectF titleGroup;
    };

    explicit ActionBarLayout(QObject* parent = nullptr) : QObject(parent) {}

    static Result layout(const Input& in);

    // Least content height and title padding for a density class.
    static qreal contentHeightFor(int densityClass);
    static qreal titlePaddingFor(int densityClass);

    // For the skin: `in` holds the Input's fields by name; the answer holds
    // navigation, action, title and titleGroup (rects), titleShown and
    // titleGroupShown.
    Q_INVOKABLE QVariantMap compute(const QVariantMap& in) const;
    Q_INVOKABLE qreal contentHeight(int densityClass) const {
        return contentHeightFor(densityClass);
    }
    Q_INVOKABLE qreal titlePadding(int densityClass) const { return titlePaddingFor(densityClass); }
};

}  // namespace nimbi::shell
