// Pictures drawn from the same file bytes again and again (a button's picture on every paint)
// are decoded once: the last few decodes are kept, keyed by their whole bytes.
#pragma once

#include "platform/gdip/ImageCodecs.h"

#include <QtCore/QByteArray>

#include <deque>
#include <mutex>
#include <optional>

class RecentDecodes {
public:
    // What the bytes decoded to, sharing the kept pixels: whoever changes them detaches first.
    std::optional<DecodedImage> Find(const QByteArray& bytes);
    void Keep(const QByteArray& bytes, const DecodedImage& decoded);

    // Room for a toolbar's pictures, not for photographs: a picture larger than a share of
    // the budget is decoded afresh each time.
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr qsizetype kPixelBudget = qsizetype(16) << 20;
    static constexpr qsizetype kLargestKept = kPixelBudget / 4;

private:
    struct Entry {
        QByteArray bytes;
        DecodedImage decoded;
    };
    std::deque<Entry> entries_;  // the most recently used first
    qsizetype pixelBytes_ = 0;
    std::mutex mutex_;
};

// The one every decode goes through.
RecentDecodes& SharedRecentDecodes();
