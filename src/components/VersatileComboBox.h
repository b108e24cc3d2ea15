#pragma once

#include "platform/ui/SkinHost.h"
#include "platform/ui/StageWatch.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace nimbi::ui {
class KeyRouter;
class PopupHost;
}  // namespace nimbi::ui

namespace nimbi::components {

class VersatileComboBox;

// The rows of a list picker as its skin shows them: one per entry of the
// picker's data provider, with the roles `entry` (the entry itself) and `label`
// (the text of its row). Rebuilt whenever the provider or its rows change.
class VersatileEntryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { EntryRole = Qt::UserRole + 1, LabelRole };

    explicit VersatileEntryModel(VersatileComboBox* picker);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setSource(const QVariant& provider);
    QVariant entryAt(int row) const;
    int indexOf(const QVariant& entry) const;

signals:
    void entriesChanged();

private:
    void reload();
    QVariant modelEntry(int row) const;

    VersatileComboBox* picker_;
    QVariantList list_;
    QPointer<QAbstractItemModel> model_;
    QList<QMetaObject::Connection> modelWatch_;
};

// A selection field for touch screens: a button that shows the chosen entry
// and, pressed, opens a list of every entry on a pop-up covering the whole
// stage (modal). A tap on another entry, a double tap, the close button or the
// device BACK key close the list; the entry tapped becomes the selection.
//
// QML API:
//   VersatileComboBox {
//       dataProvider: accounts      // a JS array, a QVariantList or a QAbstractItemModel
//                                   // (a model's entry is its `record` role, else a
//                                   // map of its roles)
//       labelField: ""              // field that labels an entry; empty: an account
//                                   // shows its `label`, a service type its `libelle`,
//                                   // a consultation kind its `label`
//       prompt: "Account"           // shown until an entry is chosen, and as the
//                                   // list's title
//       selectedItem: entry         // read/write; none, false, 0 and "" are ignored
//       selectedIndex: 0            // read/write; -1 when the entry is not in the list
//       onSelectedItemChanged: ...  // each time a new entry is stored, by the user
//                                   // or by code (also dispatched as the plain event
//                                   // "selectedItemChanged" on the field)
//   }
//   readonly: label (the button's text), listShown (true while the list is open),
//   count (entries), listIndex (the list's selected row while it is open).
//   openList(), closeList() for code and tests.
//
// The list and its BACK listener (priority 1, ahead of the screens) live no
// longer than the field: when the field's screen leaves the stage, or the field
// its window, the open list closes and the listener goes.
//
// Skin parts: `btnSelect` (required; its click opens the list), `myAlert`
// (required, a DropDownPopUp), `lstPopup` (required, the list inside it),
// `closeButton` (optional; its click closes the list). Rows call
// listTapped(row) and listDoubleTapped().
class VersatileComboBox : public nimbi::ui::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/VersatileComboBoxSkinMobile.qml")
    Q_PROPERTY(
        QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QAbstractItemModel* entries READ entries CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelFieldChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(
        QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool listShown READ listShown NOTIFY listShownChanged)
    Q_PROPERTY(int listIndex READ listIndex NOTIFY listIndexChanged)

public:
    static inline const QString SELECTED_ITEM_CHANGED = QStringLiteral("selectedItemChanged");

    explicit VersatileComboBox(QQuickItem* parent = nullptr);
    ~VersatileComboBox() override;

    QVariant dataProvider() const { return dataProvider_; }
    void setDataProvider(const QVariant& provider);
    QAbstractItemModel* entries() const { return entries_; }
    int count() const { return entries_->rowCount(); }
    QString labelField() const { return labelField_; }
    void setLabelField(const QString& field);
    QString prompt() const { return prompt_; }
    void setPrompt(const QString& prompt);

    QVariant selectedItem() const;
    void setSelectedItem(const QVariant& item);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    QString label() const { return label_; }
    bool listShown() const { return listShown_; }
    int listIndex() const { return listIndex_; }

    Q_INVOKABLE QVariant entryAt(int row) const { return entries_->entryAt(row); }
    // The text of an entry: by `labelField`, else by the entry's kind; nothing
    // for an entry of another kind.
    std::optional<QString> labelFor(const QVariant& entry) const;
    // The text of a row of the list (an entry without a label shows as text).
    Q_INVOKABLE QString rowLabel(const QVariant& entry) const;

    Q_INVOKABLE void openList();
    Q_INVOKABLE void closeList() { finishList(true); }
    Q_INVOKABLE void listTapped(int row);
    Q_INVOKABLE void listDoubleTapped();

signals:
    void dataProviderChanged();
    void countChanged();
    void labelFieldChanged();
    void promptChanged();
    void selectedItemChanged();
    void selectedIndexChanged();
    void labelChanged();
    void listShownChanged();
    void listIndexChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;

private slots:
    void onSelectPressed();
    void onClosePressed();
    void onPopupClosed();
    void onStageLeft();

private:
    void finishList(bool commit);
    void entriesReloaded();
    void updateSelectedIndex();
    void setListIndex(int row);
    void dropKeyListener();

    QVariant dataProvider_;
    VersatileEntryModel* entries_;
    QString labelField_;
    QString prompt_;
    QVariant selected_;
    QPointer<QObject> selectedObject_;
    int selectedIndex_ = -1;
    QString label_;
    bool listShown_ = false;
    bool finishing_ = false;
    int listIndex_ = -1;
    QPointer<ui::PopupHost> popup_;
    QPointer<QQuickItem> list_;
    QPointer<ui::KeyRouter> router_;
    quint64 keyListener_ = 0;
    ui::StageWatch stageWatch_;
};

}  // namespace nimbi::components
