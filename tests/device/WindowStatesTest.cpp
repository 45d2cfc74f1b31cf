// Random window states (fixed seed) against every page codec built so far: any state gives
// 128 upper-case digits; a valid state survives encode, decode into a fresh form, encode.
#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "tests/device/DeviceFormFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <random>

namespace {

// Fills the controls with pseudo-random values and checks the page codecs on the result. Randomise
// walks the page table and its layouts and hands each field to SetRandom, which takes the control
// class and the range of values from the field's kind. Every draw goes through Pick and one
// generator, so adding or moving a draw changes all the values after it. The round trip compares
// encoded pages, not control states.
class WindowStatesTest : public DeviceFormFixture {
protected:
    // A text of Length printable characters: Latin-1 only when Valid, else with characters
    // above U+00FF too.
    String RandomText(int Length, bool Valid) {
        String text;
        for (int i = 0; i < Length; ++i) {
            // Pick(0, 3) is 0 in one case of four, so about a quarter of the characters are wide.
            // A valid text skips this draw.
            const bool wide = !Valid && Pick(0, 3) == 0;
            // 0xD7FF is the last code before the surrogates, so no half of a pair gets into a
            // text. Starting at 0x20 keeps out the zero character.
            text.append(QChar(char16_t(wide ? Pick(0x100, 0xD7FF) : Pick(0x20, 0xFF))));
        }
        return text;
    }
    String DigitText(int Length) {
        String text;
        for (int i = 0; i < Length; ++i) {
            text.append(QChar(char16_t(u'0' + Pick(0, 9))));
        }
        return text;
    }
    // Both ends are included, and Low must not exceed High: the distribution is undefined
    // otherwise.
    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(random_); }

    // Sets every control of the 68 pages. Valid: within each field's width and range.
    void Randomise(bool Valid) {
        for (const PageEntry& entry : PageTable()) {
            for (const PageField& field : entry.Layout()) {
                SetRandom(field, Valid);
            }
        }
    }

    void SetRandom(const PageField& Field, bool Valid) {
        // A phone slot keeps one byte for the length of its number, which leaves 15 for the
        // characters.
        const int width = Field.kind == PageFieldKind::PhoneSlot ? 15 : Field.width;
        // An invalid text may be up to 20 characters too long: a 32-byte field gets 0 to 52. The
        // draw is made for every kind, also for those that do not use it.
        const int length = Pick(0, Valid ? width : width + 20);
        switch (Field.kind) {
            case PageFieldKind::AdvText:
            case PageFieldKind::PhoneSlot:
                Named<TAdvEdit>(Field.control)->SetText(RandomText(length, Valid));
                break;
            case PageFieldKind::EditText:
                Named<TEdit>(Field.control)->SetText(RandomText(length, Valid));
                break;
            case PageFieldKind::Status:
                Named<TAbLED>(Field.control)->SetStatusInt(Pick(0, 255));
                break;
            case PageFieldKind::Unsigned16:
            case PageFieldKind::Signed16: {
                TAbNumSpin* const spin = Named<TAbNumSpin>(Field.control);
                // Stays within the control's own limits in either state.
                spin->SetValue(Pick(int(spin->MinValue()), int(spin->MaxValue())));
                break;
            }
            case PageFieldKind::Fixed16_16:
                // Valid values are whole multiples of 1/65536 just inside +/-32768, which a double
                // holds exactly, so the round trip loses nothing. Invalid ones reach about 1e12,
                // far beyond 16 integer bits.
                Named<TAbNumSpin>(Field.control)
                    ->SetValue(Valid ? Pick(-0x7FFFFFFF, 0x7FFFFFFF) / 65536.0
                                     : Pick(-1000000, 1000000) * 1e6 + 0.3);
                break;
            case PageFieldKind::Count16:
            case PageFieldKind::Count8:
                // Valid counts fill their field, up to 255 or 65535. Invalid ones are multiples of
                // 1000 up to 255000, too large for either width.
                Named<TAdvEdit>(Field.control)
                    ->SetIntValue(
                        Pick(0, Field.kind == PageFieldKind::Count8 || !Valid ? 255 : 65535) *
                        (Valid ? 1 : 1000));
                break;
            case PageFieldKind::SpinEdit8: {
                TAdvSpinEdit* const spin = Named<TAdvSpinEdit>(Field.control);
                spin->SetValue(Valid ? Pick(spin->MinValue(), spin->MaxValue())
                                     : Pick(-1000, 1000));
                break;
            }
            case PageFieldKind::UnsignedAsInt16:
            case PageFieldKind::SpinInt32:
            case PageFieldKind::SpinInt8: {
                TAbNumSpin* const spin = Named<TAbNumSpin>(Field.control);
                spin->SetValueAsInt(Pick(int(spin->MinValue()), int(spin->MaxValue())));
                break;
            }
            // A number field whose text is no number stops the write before encoding (the
            // field check), so these get numbers in either state.
            case PageFieldKind::Packed:
                // Two digits go into a byte. Shorter texts are drawn in the valid state too: the
                // encoder resets a malformed scheduler field before the first pages are taken, so
                // both encodings carry the reset value.
                Named<TEdit>(Field.control)->SetText(DigitText(Pick(0, 2 * Field.width)));
                break;
            case PageFieldKind::RawText:
                Named<TEdit>(Field.control)->SetText(RandomText(length, Valid));
                break;
            case PageFieldKind::Octet:
                Named<TEdit>(Field.control)->SetText(QString::number(Pick(0, 255)));
                break;
            case PageFieldKind::ListIndex: {
                TComboBox* const list = Named<TComboBox>(Field.control);
                // -1 is a list without a selection. In the valid state each list needs at least
                // one item, or Pick would get a High below its Low.
                list->SetItemIndex(Pick(Valid ? 0 : -1, list->Items()->Count() - 1));
                break;
            }
            case PageFieldKind::Zero:
                break;
        }
    }

    // The pages come in table order, and the round trip pairs them with their entries by that
    // index.
    std::vector<ConfigPage> EncodeAll() {
        std::vector<ConfigPage> pages;
        for (const PageEntry& entry : PageTable()) {
            pages.push_back(entry.Encode(Form()));
        }
        return pages;
    }

    // GoogleTest builds a new fixture for each test, so each starts again from this seed, while
    // the rounds inside a test go on with the sequence. The distribution's results may differ
    // between standard libraries.
    std::mt19937 random_{20150703};
};

TEST_F(WindowStatesTest, AnyStateGivesOneHundredTwentyEightDigits) {
    const QRegularExpression digits(QStringLiteral("^[0-9A-F]{128}$"));
    for (int round = 0; round < 3; ++round) {
        Randomise(false);
        for (const PageEntry& entry : PageTable()) {
            const String hex = PageHexText(entry.Encode(Form()));
            EXPECT_TRUE(digits.match(hex).hasMatch()) << entry.stem.toStdString();
        }
    }
}

TEST_F(WindowStatesTest, ValidStatesSurviveARoundTrip) {
    for (int round = 0; round < 2; ++round) {
        Randomise(true);
        const std::vector<ConfigPage> first = EncodeAll();
        // Without a new form, a decoder that did nothing would pass, as the controls would still
        // hold the values just encoded.
        Rebuild();
        std::size_t i = 0;
        for (const PageEntry& entry : PageTable()) {
            entry.Decode(Form(), first[i++]);
        }
        const std::vector<ConfigPage> second = EncodeAll();
        // The loop below indexes both lists, so a difference in size has to end the test.
        ASSERT_EQ(second.size(), first.size());
        i = 0;
        for (const PageEntry& entry : PageTable()) {
            EXPECT_EQ(PageHexText(second[i]), PageHexText(first[i])) << entry.stem.toStdString();
            ++i;
        }
    }
}

}  // namespace
