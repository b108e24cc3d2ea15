#pragma once

#include "components/PullDownTracker.h"
#include "platform/ui/SkinHost.h"

#include <QPointer>

class QAbstractItemModel;

namespace nimbi::components {

// The pull-to-refresh header laid over the top of a screen's touch scroller.
// It follows the scroller's vertical scroll position while the finger drags the
// list; let go below -80 it fires refresh() (and dispatches the event "refresh",
// not bubbling, on itself) and stays disarmed until refreshTerminated().
// Skin states "hidden", "pull" and "release"; the skin shows `text`.
class PullDownToRefresh : public nimbi::ui::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/PullDownToRefreshSkin.qml")
    Q_PROPERTY(QQuickItem* scroller READ scroller WRITE setScroller NOTIFY scrollerChanged)
    Q_PROPERTY(QObject* provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(
        QString pullDownText READ pullDownText WRITE setPullDownText NOTIFY pullDownTextChanged)
    Q_PROPERTY(QString releaseText READ releaseText WRITE setReleaseText NOTIFY releaseTextChanged)
    Q_PROPERTY(QString text READ text NOTIFY gestureStateChanged)
    Q_PROPERTY(QString gestureState READ gestureState NOTIFY gestureStateChanged)

public:
    static constexpr int FIRST_THRESHOLD = PullDownTracker::FIRST_THRESHOLD;
    static constexpr int TRIGGERING_REFRESH_POSITION = PullDownTracker::TRIGGERING_REFRESH_POSITION;

    explicit PullDownToRefresh(QQuickItem* parent = nullptr);
    ~PullDownToRefresh() override;

    // The touch scroller followed: an item with a `flickable` (TouchScroller.qml)
    // or a Flickable itself.
    QQuickItem* scroller() const { return scroller_; }
    void setScroller(QQuickItem* scroller);
    QObject* provider() const { return provider_; }
    // A list model whose every change re-arms the header.
    void setProvider(QObject* provider);
    QString pullDownText() const { return pullDownText_; }
    void setPullDownText(const QString& text);
    QString releaseText() const { return releaseText_; }
    void setReleaseText(const QString& text);
    QString text() const;
    QString gestureState() const;
    PullDownTracker::State trackerState() const { return tracker_.state(); }

    Q_INVOKABLE void refreshTerminated();
    // Takes the bundle's texts, as at creation complete (headers made from C++).
    void loadTexts();
    // Stops following the scroller (the header is being replaced).
    void detach();
    // The scroll position now: 0 at rest, below 0 while pulled down.
    double scrollPosition() const;

signals:
    void scrollerChanged();
    void providerChanged();
    void pullDownTextChanged();
    void releaseTextChanged();
    void gestureStateChanged();
    void refresh();

protected:
    QString currentSkinState() const override;
    void componentComplete() override;

private slots:
    void onScrolled();
    void onDraggingChanged();

private:
    void changed(PullDownTracker::State before);

    QPointer<QQuickItem> scroller_;
    QPointer<QObject> flickable_;
    QPointer<QObject> provider_;
    QList<QMetaObject::Connection> watch_;
    QList<QMetaObject::Connection> providerWatch_;
    PullDownTracker tracker_;
    QString pullDownText_ = QStringLiteral("pull down to refresh");
    QString releaseText_ = QStringLiteral("release to refresh...");
};

}  // namespace nimbi::components
