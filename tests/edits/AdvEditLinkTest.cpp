/*
 * Checks how the enhanced edit treats a text that looks like a link: which texts count, how the
 * field then looks, and what a click on it does. Recognition is a static function and is tested
 * without a form. The look and the click also need ShowURL, and the click passes through
 * OnURLClick before anything is opened.
 */
#include "tests/edits/AdvEditTestForm.h"

#include "platform/graphics/Font.h"
#include "platform/system/ShellOpen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AdvEditLinkTest, LinkTextsAreRecognised) {
    struct Case {
        const char* text;
        bool link;
    };
    // Letter case does not matter, but "www" needs its dot and "@" needs something before it. A
    // plain row of digits is no link.
    const Case cases[] = {
        {"a@b", true},         {"@b", false},          {"WWW.x", true},
        {"www", false},        {"http://x", true},     {"mailto:a@b", true},
        {"0821234567", false}, {"ftp://host/f", true}, {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TAdvEdit::IsLinkText(QString::fromUtf8(c.text)), c.link) << c.text;
    }
}

TEST(AdvEditLinkTest, LinkLookFollowsTheText) {
    AdvEditForm f;
    f.other->SetFocus();
    f.edit->SetShowURL(true);
    f.edit->SetText(QStringLiteral("www.example.org"));
    EXPECT_TRUE(f.edit->IsURL());
    EXPECT_TRUE(f.edit->Font()->Style().Contains(fsUnderline));
    EXPECT_EQ(f.edit->Font()->Color(), clBlue);
    EXPECT_EQ(f.edit->Cursor(), crHandPoint);
    // Going back to a plain text must undo underline, colour and cursor together, or the field
    // would keep looking like a link.
    f.edit->SetText(QStringLiteral("plain"));
    EXPECT_FALSE(f.edit->IsURL());
    EXPECT_FALSE(f.edit->Font()->Style().Contains(fsUnderline));
    EXPECT_EQ(f.edit->Font()->Color(), clWindowText);
    EXPECT_EQ(f.edit->Cursor(), crDefault);

    AdvEditForm off;
    off.edit->SetText(QStringLiteral("www.example.org"));
    EXPECT_FALSE(off.edit->IsURL()) << "without ShowURL";
}

TEST(AdvEditLinkTest, ClickOpensTheLinkUnlessTheEventSaysNo) {
    struct Case {
        const char* name;
        bool show;
        std::size_t opened;
    };
    const Case cases[] = {{"shown", true, 1}, {"kept", false, 0}};
    for (const Case& c : cases) {
        std::vector<QUrl> opened;
        // The handler receives the links in place of the platform's shell, so no mail program
        // starts during the test. It writes to the vector by reference, so the vector is declared
        // first and outlives it.
        const winapi::ScopedShellOpenHandler hook([&](const QUrl& Url) {
            opened.push_back(Url);
            return true;
        });
        AdvEditForm f;
        f.edit->SetShowURL(true);
        f.edit->SetText(QStringLiteral("a@b.co"));
        String clicked;
        // Show is passed by reference: what the handler leaves in it decides whether the link is
        // opened.
        f.edit->OnURLClick = [&](TObject*, const String& URL, bool& Show) {
            clicked = URL;
            Show = c.show;
        };
        UiInput::Click(f.edit, 5, 5);
        EXPECT_EQ(clicked, QStringLiteral("a@b.co")) << c.name;
        ASSERT_EQ(opened.size(), c.opened) << c.name;
        if (c.show) {
            // The bare address gets its "mailto:" on opening, while the event above saw the text
            // as it stands in the field.
            EXPECT_EQ(opened[0], QUrl(QStringLiteral("mailto:a@b.co")));
        }
    }
}

}  // namespace
