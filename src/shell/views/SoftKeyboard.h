#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace nimbi::shell {

// Whether the soft keyboard covers part of the screen (an area of some width
// and some height), for the frame, which hides the menu meanwhile.
class SoftKeyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit SoftKeyboard(QObject* parent = nullptr);
    bool shown() const;

signals:
    void shownChanged();
};

}  // namespace nimbi::shell
