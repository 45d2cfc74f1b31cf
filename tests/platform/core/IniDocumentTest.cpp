// IniDocument's edits checked against the texts they must give, written out by hand.
#include "platform/core/IniDocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The edit runs on the document parsed from before, and the whole text is then compared with
// after, so line ends and blank lines count too.
struct EditCase {
    const char* what;
    const char* before;
    std::function<void(IniDocument&)> edit;
    const char* after;
};

TEST(IniDocumentEdits, GiveTheExpectedText) {
    const EditCase cases[] = {
        {"delete a section's last entry, then add to the section",
         "[A]\r\nk1=1\r\nk2=2\r\n\r\n[B]\r\nx=1\r\n",
         [](IniDocument& d) {
             // Names match in any case, so "a" finds [A]. New entries go straight after k1, ahead
             // of the blank line that parts the section from [B].
             d.DeleteKey("A", "k2");
             d.SetValue("a", "k3", "3");
             d.SetValue("A", "k4", "4");
         },
         "[A]\r\nk1=1\r\nk3=3\r\nk4=4\r\n\r\n[B]\r\nx=1\r\n"},
        {"delete a section's only entry, then add to the section",
         "[A]\r\nk=1\r\n\r\n[B]\r\nx=1\r\n",
         [](IniDocument& d) {
             // The emptied section keeps its header, and n lands right below it.
             d.DeleteKey("A", "K");
             d.SetValue("A", "n", "2");
         },
         "[A]\r\nn=2\r\n\r\n[B]\r\nx=1\r\n"},
        {"erase the first of two sections of one name, then write to the name",
         "[S]\r\na=1\r\n[T]\r\nt=1\r\n[s]\r\nb=2\r\n",
         [](IniDocument& d) {
             // Only the first [S] goes, with a=1. The writes then fall to [s], which keeps its
             // spelling: c is appended, while b=2 becomes b=4 in its place.
             d.EraseSection("S");
             d.SetValue("S", "c", "3");
             d.SetValue("S", "b", "4");
         },
         "[T]\r\nt=1\r\n[s]\r\nb=4\r\nc=3\r\n"},
        {"delete a duplicated key, one entry after the other", "[S]\r\nk=1\r\nj=0\r\nK=2\r\n",
         [](IniDocument& d) {
             d.DeleteKey("S", "k");
             d.SetValue("S", "k", "3");  // the remaining entry now counts
             d.DeleteKey("S", "K");
             // No k is left by now, so this adds a new entry after j=0.
             d.SetValue("S", "k", "4");
         },
         "[S]\r\nj=0\r\nk=4\r\n"},
    };
    for (const EditCase& c : cases) {
        IniDocument doc = IniDocument::Parse(c.before);
        c.edit(doc);
        EXPECT_EQ(doc.Text(), c.after) << c.what;
        // Parsing the result and writing it out again must change nothing.
        EXPECT_EQ(IniDocument::Parse(doc.Text()).Text(), c.after) << c.what << ", read again";
    }
}

TEST(IniDocumentEdits, LookupsFollowTheEdits) {
    IniDocument doc = IniDocument::Parse("[S]\r\nk=1\r\nK=2\r\n[T]\r\nx=1\r\n[s]\r\nk=3\r\n");
    EXPECT_EQ(doc.Value("s", "K"), "1") << "the first entry of a name counts";
    doc.DeleteKey("S", "k");
    EXPECT_EQ(doc.Value("S", "k"), "2");
    doc.DeleteKey("S", "k");
    EXPECT_EQ(doc.Value("S", "k"), std::nullopt) << "a later section of the name is not read";
    // Though emptied of k, the first section still hid [s] and its k=3.
    doc.EraseSection("S");
    EXPECT_EQ(doc.Value("S", "k"), "3") << "until the first is erased";
    EXPECT_EQ(doc.Text(), "[T]\r\nx=1\r\n[s]\r\nk=3\r\n");
}

}  // namespace
