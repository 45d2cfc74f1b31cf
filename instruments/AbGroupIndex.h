// The on/off controls of one owner that share a group number, kept per owner and group in
// the owner's creation order, so a group write or join touches that group's members only
// instead of walking every component of the owner.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class TComponent;
class TAbBinGControl;

class TAbGroupIndex {
public:
    struct Member {
        std::uint64_t Stamp;  // grows with each insertion into an owner: creation order
        TAbBinGControl* Control;
    };

    static TAbGroupIndex& Instance();

    // A stamp later than every stamp given before.
    std::uint64_t NextStamp() { return ++lastStamp_; }

    void Join(TComponent* Owner, int Group, const Member& Entry);
    void Leave(TComponent* Owner, int Group, const Member& Entry);

    // The first member in creation order, or nullptr for an empty group.
    TAbBinGControl* First(TComponent* Owner, int Group) const;
    // The first member created after the member with stamp After (0: from the start), or
    // nullptr. Lets a walk go on correctly while handlers change the group under it.
    const Member* Next(TComponent* Owner, int Group, std::uint64_t After) const;

private:
    using Members = std::vector<Member>;
    const Members* Find(TComponent* Owner, int Group) const;

    std::unordered_map<TComponent*, std::unordered_map<int, Members>> owners_;
    std::uint64_t lastStamp_ = 0;
};
