#include "platform/ui/Messages.h"

#include "platform/ui/MessageFilter.h"
#include "platform/ui/MessageQueue.h"

#include <QtCore/QHash>

#include <cstdint>
#include <mutex>

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;

// Live targets with the generation they were registered under: a new target that happens to
// reuse a freed one's address gets a new generation, so mail for the old one stays unread.
// Every control is a target, and a form holds thousands: the table keeps its entries in blocks
// rather than one allocation each, with room for a large form from the start.
struct TargetRegistry {
    TargetRegistry() { generations.reserve(kExpectedTargets); }
    static constexpr qsizetype kExpectedTargets = 8192;
    std::mutex mutex;
    QHash<const TMessageTarget*, std::uint64_t> generations;
    std::uint64_t nextGeneration = 1;
};

TargetRegistry& Targets() {
    static TargetRegistry registry;
    return registry;
}

// 0 when the target does not exist.
std::uint64_t GenerationOf(const TMessageTarget* target) {
    TargetRegistry& registry = Targets();
    const std::lock_guard lock(registry.mutex);
    return registry.generations.value(target, 0);
}

// GUI thread: delivers the message when the target is still the one it was addressed to.
LRESULT Deliver(TMessageTarget* target, std::uint64_t generation, UINT msg, WPARAM wParam,
                LPARAM lParam) {
    if (generation == 0 || GenerationOf(target) != generation) {
        return 0;
    }
    TMessage message{msg, wParam, lParam, 0};
    target->WindowProc(message);
    return message.Result;
}

// GUI thread: a posted message is taken from the queue; the get-message filters see it first.
void DeliverPosted(TMessageTarget* target, std::uint64_t generation, UINT msg, WPARAM wParam,
                   LPARAM lParam) {
    if (generation == 0 || GenerationOf(target) != generation) {
        return;
    }
    TMessage message{msg, wParam, lParam, 0};
    if (MessageFilter::Run(target, message) && IsMessageTarget(target)) {
        target->WindowProc(message);
    }
}

}  // namespace

TMessageTarget::TMessageTarget() {
    TargetRegistry& registry = Targets();
    const std::lock_guard lock(registry.mutex);
    registry.generations.insert(this, registry.nextGeneration++);
}

TMessageTarget::~TMessageTarget() {
    {
        TargetRegistry& registry = Targets();
        const std::lock_guard lock(registry.mutex);
        registry.generations.remove(this);
    }
    MessageQueue::RemovePosted(this);
}

bool IsMessageTarget(const TMessageTarget* Target) {
    return GenerationOf(Target) != 0;
}

UINT RegisterWindowMessage(const String& Name) {
    if (Name.isEmpty()) {
        return 0;
    }
    static std::mutex mutex;
    static QHash<String, UINT> numbers;
    const std::lock_guard lock(mutex);
    const String key = Name.toUpper();
    const auto found = numbers.constFind(key);
    if (found != numbers.constEnd()) {
        return *found;
    }
    const UINT number = kFirstRegisteredMessage + UINT(numbers.size());
    numbers.insert(key, number);
    return number;
}

LRESULT SendMessage(TMessageTarget* Target, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const std::uint64_t generation = GenerationOf(Target);
    if (MessageQueue::InMainThread()) {
        return Deliver(Target, generation, Msg, WParam, LParam);
    }
    LRESULT result = 0;
    MessageQueue::Send([&] { result = Deliver(Target, generation, Msg, WParam, LParam); });
    return result;
}

bool PostMessage(TMessageTarget* Target, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const std::uint64_t generation = GenerationOf(Target);
    if (generation == 0) {
        return false;
    }
    MessageQueue::Post([=] { DeliverPosted(Target, generation, Msg, WParam, LParam); }, Target);
    return true;
}
