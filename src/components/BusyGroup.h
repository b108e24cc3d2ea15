#pragma once

#include "platform/ui/SkinContainer.h"

namespace nimbi::components {

// The busy overlay: its skin shows `text` over a backdrop while something runs,
// and takes the input meant for what lies under it.
class BusyGroup : public nimbi::ui::SkinContainer {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/BusyGroupSkin.qml")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    // While shown it also keeps swipes and device keys from the screens
    // beneath (NimbiView::takesInput).
    explicit BusyGroup(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text) {
        if (text_ == text) return;
        text_ = text;
        emit textChanged();
    }

signals:
    void textChanged();

protected:
    QList<PartDeclaration> skinParts() const override {
        auto parts = ui::SkinContainer::skinParts();
        parts.append({"chrome", false, PartKind::Item});
        parts.append({"titleDisplay", false, PartKind::Item});
        return parts;
    }

private:
    QString text_;
};

}  // namespace nimbi::components
