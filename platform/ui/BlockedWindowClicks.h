// Keeps the clicks on windows a modal window blocks from Qt while the program has the focus. Qt
// answers a press on any of its windows that lacks the focus by setting the X focus on it itself,
// before it finds the window blocked; the window manager then takes that window for the active
// one (KWin does, and keeps it so), though the modal window takes the focus back at once. The
// blocked windows do nothing with a click, so none is lost.
#pragma once

#include <QtCore/QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

class QWidget;

class TBlockedWindowClicks final : public QAbstractNativeEventFilter {
public:
    // Pressed: told of each press on a top-level window of the program; true keeps the press from
    // Qt (the window is blocked now).
    explicit TBlockedWindowClicks(std::function<bool(const QWidget*)> Pressed);
    // The base class takes the filter off the application.
    ~TBlockedWindowClicks() override = default;
    TBlockedWindowClicks(const TBlockedWindowClicks&) = delete;
    TBlockedWindowClicks& operator=(const TBlockedWindowClicks&) = delete;

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override;

private:
    // The top-level widget of the X window, when it is one of the program's.
    static const QWidget* TopLevelOf(std::uint32_t Window);

    std::function<bool(const QWidget*)> pressed_;
    // The X input extension's major opcode: Qt takes pointer events through it where the server
    // has it; 0 where it has not.
    std::uint8_t inputExtension_ = 0;
};
