#pragma once

#include "platform/ui/ViewNavigator.h"

#include <QtQml/qqmlregistration.h>

namespace nimbi::shell {

// One tab of the main application: a stack of screens that changes without
// transitions, and whether the tab has a tutorial page (the tutorial paging
// stops only on such tabs).
class ViewNavigatorCustom : public nimbi::ui::ViewNavigator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasTuto READ hasTuto WRITE setHasTuto NOTIFY hasTutoChanged)

public:
    explicit ViewNavigatorCustom(QQuickItem* parent = nullptr) : nimbi::ui::ViewNavigator(parent) {}

    bool hasTuto() const { return m_hasTuto; }
    void setHasTuto(bool hasTuto) {
        if (m_hasTuto == hasTuto) return;
        m_hasTuto = hasTuto;
        emit hasTutoChanged();
    }

signals:
    void hasTutoChanged();

private:
    bool m_hasTuto = false;
};

}  // namespace nimbi::shell
