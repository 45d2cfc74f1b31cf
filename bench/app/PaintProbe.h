// What the start-up probes share: the monotonic time of the first paint of a window, written
// to standard output in nanoseconds, after which the probe ends.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>

#include <time.h>

#include <cstdio>
#include <functional>

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(std::function<void()> end) : end_(std::move(end)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QMetaObject::invokeMethod(QCoreApplication::instance(), end_, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> end_;
    bool painted_ = false;
};
