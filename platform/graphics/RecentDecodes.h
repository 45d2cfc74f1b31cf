// Pictures drawn from the same file bytes again and again (a button's picture on every paint)
// are decoded once: the last few decodes are kept, keyed by their whole bytes.
#pragma once

#include <QtCore/QByteArray>

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>

// Room for a toolbar's pictures, not for photographs: a picture larger than a share of the
// budget is decoded afresh each time.
struct RecentDecodesLimits {
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr qsizetype kPixelBudget = qsizetype(16) << 20;
    static constexpr qsizetype kLargestKept = kPixelBudget / 4;
};

// Decoded holds implicitly shared pixels: what Find hands out shares the kept ones, and
// whoever changes them detaches first.
template <typename Decoded>
class RecentDecodes : public RecentDecodesLimits {
public:
    std::optional<Decoded> Find(const QByteArray& bytes) {
        const std::lock_guard lock(mutex_);
        const auto hit = std::find_if(entries_.begin(), entries_.end(),
                                      [&bytes](const Entry& e) { return e.bytes == bytes; });
        if (hit == entries_.end()) {
            return std::nullopt;
        }
        std::rotate(entries_.begin(), hit, std::next(hit));
        return entries_.front().decoded;
    }

    void Keep(const QByteArray& bytes, const Decoded& decoded, qsizetype pixelBytes) {
        if (pixelBytes > kLargestKept) {
            return;
        }
        const std::lock_guard lock(mutex_);
        entries_.push_front(Entry{bytes, decoded, pixelBytes});
        pixelBytes_ += pixelBytes;
        while (entries_.size() > kMaxEntries || pixelBytes_ > kPixelBudget) {
            pixelBytes_ -= entries_.back().pixelBytes;
            entries_.pop_back();
        }
    }

private:
    struct Entry {
        QByteArray bytes;
        Decoded decoded;
        qsizetype pixelBytes;
    };
    std::deque<Entry> entries_;  // the most recently used first
    qsizetype pixelBytes_ = 0;
    std::mutex mutex_;
};
