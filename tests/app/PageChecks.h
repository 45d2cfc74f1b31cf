// Checks that every page family shares: lamps by group, a control's place under a page, a page's
// dump lines made comparable across the instances of its family, and the variations an instance
// rightly has.
#pragma once

#include "app/QV61umM.h"
#include "device/PageLayout.h"

#include <QtCore/QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

class TAbLED;

namespace page_checks {

// Every lamp of the form with a group, by group number.
std::map<int, std::vector<TAbLED*>> LampsByGroup(TQV61umM& form);

// Whether `control` stands somewhere under `ancestor`.
bool Within(const TControl* control, const TWinControl* ancestor);

// Whether the component has the class the codec reads a field of that kind through.
bool HasKindClass(PageFieldKind kind, TComponent* control);

// The dump lines of one page of a family (from the line of `page` to the next sub-page), with the
// instance number `n` where a name or caption carries it replaced by "#", button numbers by
// "Button#" and each group number by "+" and what `relativeGroup` makes of it.
QStringList NormalisedPage(const QStringList& dump, const String& page, int n,
                           const std::function<int(int)>& relativeGroup);

// Where an instance's page rightly differs from the first's: a text of the first's normalised
// lines and what it reads on the instances listed (null: the line is not there).
struct FamilyVariation {
    std::set<int> instances;
    const char* first;
    const char* other;
};

// Expects the field's control on `page` with the class its kind is read through, and a text no
// wider than its field, so that an encoded page never overruns.
void ExpectFieldOn(TQV61umM& form, const PageField& field, const TWinControl* page);

// Decodes into the layout's controls a page of other values (each status byte `status`, a byte of
// each text and of each 16-bit value changed), expects it to encode back and every lamp of each
// status field's group, mirrors included, to hold `status` and show its bit; then restores the
// page the controls held.
void ExpectRoundTrip(TQV61umM& form, const PageLayout& layout, std::uint8_t status);

// Turns the fields `keep` refuses into zero fields: controls another helper's page holds, which
// the codec of a page shared with it also reads.
void OnlyFieldsOf(PageLayout& layout, const std::function<bool(const PageField&)>& keep);

// The first instance's lines with the variations that hold for instance `n` applied.
QStringList ExpectedInstance(QStringList first, int n, const std::vector<FamilyVariation>& table);

}  // namespace page_checks
