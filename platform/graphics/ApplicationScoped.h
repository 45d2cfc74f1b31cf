// Objects made with Qt's fonts that the application's thread keeps for the application's
// lifetime. Off that thread, or outside an application, there is none: a QFont's engine
// belongs to the thread that loaded it, and no QFont may outlive the application's font
// database.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThread>

#include <optional>

// One T per application, made on first use on the application's thread and freed with the
// application.
template <typename T>
class ApplicationScoped {
public:
    // nullptr off the application's thread or outside an application.
    T* Get() {
        QCoreApplication* const app = QCoreApplication::instance();
        if (app == nullptr || QThread::currentThread() != app->thread()) {
            return nullptr;
        }
        if (app_ != app) {
            app_ = app;
            value_.emplace();
            QObject::connect(app, &QObject::destroyed, [this] {
                value_.reset();
                app_ = nullptr;
            });
        }
        return &*value_;
    }

private:
    QCoreApplication* app_ = nullptr;
    std::optional<T> value_;
};

// A bounded memo of values computed with Qt's fonts; off the application's thread every value
// is computed afresh. Full, it forgets everything at once: what a program measures is a few
// fonts and captions asked for again and again, while a long run could otherwise collect every
// value it ever showed.
template <typename Key, typename Value>
class ApplicationMemo {
public:
    template <typename Compute>
    Value Get(const Key& key, Compute compute) {
        QHash<Key, Value>* const values = values_.Get();
        if (values == nullptr) {
            return compute();
        }
        auto it = values->constFind(key);
        if (it == values->cend()) {
            if (values->size() >= kLimit) {
                values->clear();
            }
            it = values->insert(key, compute());
        }
        return it.value();
    }

private:
    static constexpr qsizetype kLimit = 4096;
    ApplicationScoped<QHash<Key, Value>> values_;
};
