// Checks that every page family shares: lamps by group, a control's place under a page, a page's
// dump lines made comparable across the instances of its family, and the variations an instance
// rightly has.
#pragma once

#include "app/QV61umM.h"
#include "device/PageLayout.h"

#include <gtest/gtest.h>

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

// Whether `control` stands under `page` or on one of the pages that mirror settings of other
// pages (Monitor Mode, Dial Out).
bool OnPageOrMirror(TQV61umM& form, const TControl* control, const TWinControl* page);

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

// Whether the field's control exists, has the class its kind is read through and, for a text, is
// no wider than the field (so that an encoded page never overruns).
::testing::AssertionResult ReadableField(TQV61umM& form, const PageField& field);

// Whether `page` holds exactly the lines of `expected`; else the first line that differs.
::testing::AssertionResult SameLines(const QStringList& page, const QStringList& expected);

// A page of other values than `defaults`: each text's first character, each number's low bit and
// each group's byte (0x05; 0x02 for a radio group, whose word holds one choice).
ConfigPage ChangedPage(TQV61umM& form, const PageLayout& layout, const ConfigPage& defaults);

// Decodes `page` into the layout's controls and expects it back from the encoder, with every lamp
// of each group (mirrors included) holding its byte and showing its bit.
void ExpectRoundTrip(TQV61umM& form, const PageLayout& layout, const ConfigPage& page);

}  // namespace page_checks
