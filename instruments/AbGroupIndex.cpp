/*
 * Looks controls up by owner and then by group in nested hash maps that end in a vector sorted by
 * stamp, so joins, leaves and walks find their place by binary search. A control must leave with
 * the owner, group and stamp it joined with, or its entry stays behind.
 */
#include "instruments/AbGroupIndex.h"

#include <algorithm>

namespace {

bool StampBefore(const TAbGroupIndex::Member& member, std::uint64_t stamp) {
    return member.Stamp < stamp;
}

}  // namespace

TAbGroupIndex& TAbGroupIndex::Instance() {
    static TAbGroupIndex index;
    return index;
}

void TAbGroupIndex::Join(TComponent* Owner, int Group, const Member& Entry) {
    Members& members = owners_[Owner][Group];
    // Members mostly join in creation order: the end is the usual place.
    const auto at = std::lower_bound(members.begin(), members.end(), Entry.Stamp, StampBefore);
    members.insert(at, Entry);
}

void TAbGroupIndex::Leave(TComponent* Owner, int Group, const Member& Entry) {
    const auto owner = owners_.find(Owner);
    if (owner == owners_.end()) {
        return;
    }
    const auto group = owner->second.find(Group);
    if (group == owner->second.end()) {
        return;
    }
    Members& members = group->second;
    const auto at = std::lower_bound(members.begin(), members.end(), Entry.Stamp, StampBefore);
    if (at != members.end() && at->Stamp == Entry.Stamp && at->Control == Entry.Control) {
        members.erase(at);
    }
    // Emptied groups and owners are dropped at once, so an owner's pointer does not linger as a
    // key after its last member has left.
    if (members.empty()) {
        owner->second.erase(group);
        if (owner->second.empty()) {
            owners_.erase(owner);
        }
    }
}

const TAbGroupIndex::Members* TAbGroupIndex::Find(TComponent* Owner, int Group) const {
    const auto owner = owners_.find(Owner);
    if (owner == owners_.end()) {
        return nullptr;
    }
    const auto group = owner->second.find(Group);
    return group == owner->second.end() ? nullptr : &group->second;
}

TAbBinGControl* TAbGroupIndex::First(TComponent* Owner, int Group) const {
    const Members* members = Find(Owner, Group);
    return members == nullptr || members->empty() ? nullptr : members->front().Control;
}

// Going by stamp needs no iterator kept across handlers: with stamps 3, 7 and 9, a walk at 3 goes
// on to 9 if 7 leaves meanwhile. The result points into the vector, so a Join or Leave can
// invalidate it.
const TAbGroupIndex::Member* TAbGroupIndex::Next(TComponent* Owner, int Group,
                                                 std::uint64_t After) const {
    const Members* members = Find(Owner, Group);
    if (members == nullptr) {
        return nullptr;
    }
    const auto at = std::upper_bound(
        members->begin(), members->end(), After,
        [](std::uint64_t stamp, const Member& member) { return stamp < member.Stamp; });
    return at == members->end() ? nullptr : &*at;
}
