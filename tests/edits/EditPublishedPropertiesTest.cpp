/*
 * Checks that both edits answer LabelMargin and Transparent by name through GetOrdProp after the
 * registration has run, and that a plain form does not publish LabelMargin.
 */
#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "edits/EditPublishedProperties.h"
#include "platform/core/TypInfo.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

namespace {

// Both edits publish their label margin and Transparent; the registration reads the live
// values.
TEST(EditPublishedPropertiesTest, EditsAnswerTheirLabelMarginAndTransparentByName) {
    RegisterEditPublishedProperties();
    TForm form(nullptr);
    auto* const edit = new TAdvEdit(&form);
    edit->SetParent(&form);
    auto* const spin = new TAdvSpinEdit(&form);
    spin->SetParent(&form);
    // The two margins differ, and Transparent is switched on for one edit alone, so an answer
    // taken from the wrong object would show up.
    edit->SetLabelMargin(9);
    spin->SetLabelMargin(6);
    edit->SetTransparent(true);

    struct Case {
        TObject* object;
        const char* name;
        std::int64_t value;
    };
    for (const Case c : {Case{edit, "LabelMargin", 9}, Case{spin, "LabelMargin", 6},
                         Case{edit, "Transparent", 1}, Case{spin, "Transparent", 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetOrdProp(c.object, QString::fromLatin1(c.name)), c.value);
    }
    EXPECT_FALSE(IsPublishedProp(&form, QStringLiteral("LabelMargin")));
}

}  // namespace
