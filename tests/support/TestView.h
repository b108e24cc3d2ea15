#pragma once

// A screen for navigation tests: a view with an id that reports its
// activation on the application object, as every base view does.

#include "platform/events/EventDispatcher.h"
#include "platform/ui/Stage.h"
#include "platform/ui/View.h"
#include "shell/events/NavigationEvent.h"

// A screen that reports its activation as every base view does.
class TestView : public nimbi::ui::View {
    Q_OBJECT
    Q_PROPERTY(QString viewId MEMBER m_id)
    Q_PROPERTY(bool isWaiting MEMBER m_waiting)
public:
    Q_INVOKABLE QString getID() const { return m_id; }
    Q_INVOKABLE void invalidSession() { ++invalidSessionCalls; }
    Q_INVOKABLE void displaySettingsMenu() { settingsShown = !settingsShown; }
    int invalidSessionCalls = 0;
    bool settingsShown = false;
    bool m_waiting = false;

protected:
    void activated() override {
        nimbi::shell::NavigationEvent event(nimbi::shell::NavigationEvent::DISPLAY_VIEW, m_id);
        nimbi::events::EventDispatcher::dispatchEvent(nimbi::ui::Stage::applicationObject(), event);
    }

private:
    QString m_id;
};
