// The mini-HTML renderer with fixed text metrics: sizes, line breaks, lists, images, anchors
// and the hit test, hidden text, and markup that is cut or garbled.
#include "tests/gdiplus/GDIPHtmlTestKit.h"

#include "platform/gdip/Recorder.h"

#include "tests/kit/RandomMarkup.h"

namespace {

// A line of the 8-point base font is 12 high; results add 2.
constexpr int kLine = 12;

// The texts drawn while the recorder listened, in order.
std::vector<QString> DrawnTexts(const ScopedGdipRecorder& Recorder) {
    // One entry for each draw call, so the list shows how the text was split into runs and not
    // only which characters appeared.
    std::vector<QString> drawn;
    for (const GdipRecord& record : Recorder.Records()) {
        if (record.operation == "GdipDrawString") {
            drawn.push_back(record.text);
        }
    }
    return drawn;
}

TEST_F(HtmlRenderTest, SizesOfPlainMarkup) {
    struct Case {
        const char* markup;
        int width;
        int height;
        const char* plain;
    };
    // Widths are 10 for each character of the widest line plus 2, so a<BR>bcd gives 3 * 10 + 2 =
    // 32; empty markup has width 0 but keeps the height of a line. A doubled ampersand normally
    // measures as one character: &amp;amp; ends as three signs, which count as two, hence 22. In
    // the row with a lone ampersand all six characters count, hence 62.
    const Case cases[] = {
        {"", 0, kLine + 2, ""},
        {"abc", 32, kLine + 2, "abc"},
        {"a<BR>bcd", 32, 2 * kLine + 2, "a\rbcd"},
        {"a\r\nb", 12, 2 * kLine + 2, "a\rb"},
        {"a<Z>hidden</Z>b", 22, kLine + 2, "ahiddenb"},
        {"a<b>b</b><i>c</i><u>d</u><s>e</s>", 52, kLine + 2, "abcde"},
        {"&amp;", 12, kLine + 2, "&&"},
        {"&amp;amp;", 22, kLine + 2, "&&&"},
        {"a & &amp;", 62, kLine + 2, "a & &&"},
        {"&lt;b&gt;&nbsp;x", 52, kLine + 2, "<b> x"},
        {"&quot;&euro;&COPY;", 32, kLine + 2, "\"\u20AC\u00A9"},
        {"<#tag>x", 52, kLine + 2, "#tagx"},
        {"x<UNKNOWN attr=\"1\">y", 22, kLine + 2, "xy"},
        {"x<B", 12, kLine + 2, "x"},
    };
    for (const Case& c : cases) {
        const QString markup = QString::fromUtf8(c.markup);
        // Lay returns whether an anchor was hit; no hit test is asked for here, so it has to be
        // false.
        EXPECT_FALSE(Lay(markup)) << c.markup;
        EXPECT_EQ(results_.Width, c.width) << c.markup;
        EXPECT_EQ(results_.Height, c.height) << c.markup;
        EXPECT_EQ(results_.PlainText, QString::fromUtf8(c.plain)) << c.markup;
    }
}

TEST_F(HtmlRenderTest, EntityPassesEndWithNoEntityLeftAsRepeatedFirstReplacementsDo) {
    // The passes as written: each entity's first occurrence, until a pass changes nothing.
    const auto passes = [](String text) {
        const char* entities[][2] = {
            {"&amp;", "&&"},        {"&quot;", "\""},      {"&sect;", "\u00A7"},
            {"&permil;", "\u2030"}, {"&reg;", "\u00AE"},   {"&copy;", "\u00A9"},
            {"&para;", "\u00B6"},   {"&trade;", "\u2122"}, {"&euro;", "\u20AC"}};
        bool changed = true;
        // This ends because each replacement is shorter than its entity, so the text shrinks with
        // every change.
        while (changed) {
            changed = false;
            for (const auto& e : entities) {
                // The operator |= evaluates its right side even when changed is already true, so
                // each pass tries all the entities; a short-circuiting || would skip the rest.
                changed |=
                    ReplaceFirstNoCase(QString::fromUtf8(e[0]), QString::fromUtf8(e[1]), text);
            }
        }
        return text;
    };
    // The pieces are chosen so that a replacement can form a new entity: &amp; followed by amp;
    // becomes &&amp; and then &&&. The single letters let entities grow or break off at any place.
    const QString pieces[] = {"&", "amp;", "AMP;", "quot;", "a", "m", "p", ";", "euro;", " "};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // Gives 0 to 11 pieces, so empty text is covered too.
        const int count = int(random.bounded(12));
        for (int i = 0; i < count; ++i) {
            text += pieces[random.bounded(int(std::size(pieces)))];
        }
        ASSERT_EQ(ReplaceHtmlEntitiesGDIP(text), passes(text)) << text.toStdString();
    }
}

TEST_F(HtmlRenderTest, FontSizesAndStyles) {
    struct Case {
        const char* size;
        int points;
    };
    // 1, 3 and 5 are turned into 8, 12 and 16 points, while 7 and 20 are taken as points directly.
    // Text that is no number ends at 8.
    for (const Case c :
         {Case{"1", 8}, Case{"3", 12}, Case{"5", 16}, Case{"7", 7}, Case{"20", 20}, Case{"x", 8}}) {
        Lay(QStringLiteral("<FONT SIZE=\"%1\">x</FONT>y").arg(QString::fromUtf8(c.size)));
        EXPECT_EQ(measurer_.SizeOf(QStringLiteral("x")), c.points) << c.size;
        EXPECT_EQ(measurer_.SizeOf(QStringLiteral("y")), 8) << c.size;
        // The tallest run sets the line height: size 20 gives 24 + 2 = 26, while size 7 is only 11
        // high, so the y beside it decides and the result is 12 + 2 = 14.
        EXPECT_EQ(results_.Height, std::max(c.points + 4, kLine) + 2) << c.size;
    }
    Lay(QStringLiteral("<FONT FACE=\"Courier New\" COLOR=\"#FF0000\"><B>x</B></FONT>y"));
    // The measurer adds to texts and fonts together, so the position of the text is also the
    // position of its font.
    const THtmlRunFont& x = measurer_.fonts[std::size_t(
        std::find(measurer_.texts.begin(), measurer_.texts.end(), QStringLiteral("x")) -
        measurer_.texts.begin())];
    EXPECT_EQ(x.Name, QStringLiteral("Courier New"));
    // The markup writes red first, but a TColor keeps red in its lowest byte, so #FF0000 becomes
    // 0x0000FF.
    EXPECT_EQ(x.Color, TColor(0x0000FF));
    EXPECT_TRUE(x.Style.Contains(fsBold));
}

TEST_F(HtmlRenderTest, SubscriptAndSuperscriptTakeRoomBelowAndAbove) {
    Lay(QStringLiteral("x<SUB>2</SUB>"));
    // A subscript adds half a line: 12 + 6 + 2 = 20. With a superscript on the same line both
    // halves are added, giving 26.
    EXPECT_EQ(results_.Height, kLine + kLine / 2 + 2);
    Lay(QStringLiteral("x<SUP>2</SUP>y<SUB>3</SUB>"));
    EXPECT_EQ(results_.Height, kLine + 2 * (kLine / 2) + 2);
    Lay(QStringLiteral("x<SUP>2</SUP><BR>y"));
    // Only the first line grows, since the second has no superscript: 12 + 6 + 12 + 2 = 32.
    EXPECT_EQ(results_.Height, kLine + kLine / 2 + kLine + 2);
}

TEST_F(HtmlRenderTest, WordWrapBreaksAtSpacesAndTheFirstPieceAlwaysStays) {
    // Room is the rectangle's width less the 1-pixel start.
    Lay(QStringLiteral("aaa bbb ccc"), 81);
    // The first two words with their spaces are 8 characters, which fill the room of 80 exactly;
    // the third word moves down. The room is therefore inclusive.
    EXPECT_EQ(results_.Height, 2 * kLine + 2);
    EXPECT_EQ(results_.Width, 82);
    Lay(QStringLiteral("aaaaaaaaaaaa"), 81);
    // The word needs 120 of 80, but it has no space to break at and is the first on its line, so
    // it stays and the width exceeds the rectangle.
    EXPECT_EQ(results_.Height, kLine + 2);
    EXPECT_EQ(results_.Width, 122);
    Lay(QStringLiteral("aaa bbb ccc"), 81, [](THtmlGDIPParams& p) { p.WordWrap = false; });
    EXPECT_EQ(results_.Height, kLine + 2);
    Lay(QStringLiteral("a<BR>b"), 300, [](THtmlGDIPParams& p) { p.LineSpacing = 3; });
    // The spacing counts once between the two lines, not after the last: 12 + 3 + 12 + 2 = 29.
    EXPECT_EQ(results_.Height, 2 * kLine + 3 + 2);
}

TEST_F(HtmlRenderTest, ListsIndentAndASecondItemStartsANewLine) {
    Lay(QStringLiteral("<UL><LI>a<LI>b</UL>"));
    EXPECT_EQ(results_.Height, 2 * kLine + 2);
    // One list level indents by 12. The first item stays on the line where the list begins; the
    // second opens a new one.
    EXPECT_EQ(results_.Width, 12 + 10 + 2);
    // The bullets are drawn but do not belong to the plain text.
    EXPECT_EQ(results_.PlainText, QStringLiteral("ab"));
    Lay(QStringLiteral("<UL><UL><LI>a</LI></UL></UL>b"));
    EXPECT_EQ(results_.Width, 24 + 10 + 2);
    EXPECT_EQ(results_.Height, 2 * kLine + 2);
}

TEST_F(HtmlRenderTest, BulletsAreDotsAtOddDepthsAndOAtEvenOnes) {
    const ScopedGdipRecorder recorder;
    // Drawing has to be switched on, as Lay only measures by default and the recorder would then
    // see no text.
    Lay(QStringLiteral("<UL><LI>a</LI><UL><LI>b</LI></UL></UL>"), 300,
        [](THtmlGDIPParams& p) { p.MeasureOnly = false; });
    EXPECT_EQ(DrawnTexts(recorder),
              (std::vector<QString>{QStringLiteral("\u2022"), QStringLiteral("a"),
                                    QStringLiteral("o"), QStringLiteral("b")}));
}

TEST_F(HtmlRenderTest, AnAnchorsUnderlineGoesOnUnderTheSpacesBetweenItsWords) {
    const ScopedGdipRecorder recorder;
    Lay(QStringLiteral("<A HREF=\"x\">two words </A>after <U>plain </U>end"), 300,
        [](THtmlGDIPParams& p) { p.MeasureOnly = false; });
    // Inside the anchor the space between two words becomes a no-break space, which carries the
    // underline across the gap. The space after the anchor's last word and the one in the U
    // element stay plain.
    EXPECT_EQ(DrawnTexts(recorder),
              (std::vector<QString>{QStringLiteral("two\u00A0"), QStringLiteral("words "),
                                    QStringLiteral("after "), QStringLiteral("plain "),
                                    QStringLiteral("end")}));
}

TEST_F(HtmlRenderTest, ParagraphsAlignTheirLines) {
    // Where the first dark pixel of the drawn line lies (the glyphs start a little right of
    // their run's left edge).
    const auto startOf = [&](const String& markup) {
        // Wipes the previous case's drawing; its pixels would otherwise be found first.
        image_.fill(Qt::white);
        Lay(markup, 101, [](THtmlGDIPParams& p) { p.MeasureOnly = false; });
        // Columns form the outer loop, so the first dark pixel found is the leftmost one. Twenty
        // rows cover the single line.
        for (int x = 0; x < image_.width(); ++x) {
            for (int y = 0; y < 20; ++y) {
                if (qGray(image_.pixel(x, y)) < 128) {
                    return x;
                }
            }
        }
        // Nothing dark was drawn; -1 lies below each expected start and fails the check.
        return -1;
    };
    struct Case {
        const char* markup;
        int start;
    };
    // The room is 101 - 1 = 100 and the text is 20 wide. Right alignment starts at 1 + 80 = 81,
    // centring at 1 + 40 = 41, and an indent of 7 at 8.
    for (const Case c :
         {Case{"xy", 1}, Case{"<P ALIGN=\"right\">xy</P>", 81},
          Case{"<P ALIGN=\"center\">xy</P>", 41}, Case{"<P INDENT=\"7\">xy</P>", 8}}) {
        const int start = startOf(QString::fromUtf8(c.markup));
        EXPECT_GE(start, c.start) << c.markup;
        EXPECT_LT(start, c.start + 5) << c.markup;
    }
}

TEST_F(HtmlRenderTest, HitTestFindsTheAnchorUnderThePoint) {
    const String markup = QStringLiteral(
        "see <A HREF=\"go\" TITLE=\"Go there\">link</A> or<BR><A HREF=\"two\">b</A>");
    // Lays out and draws the whole markup again for each point, so results_ holds only the latest
    // hit.
    const auto hit = [&](int x, int y) {
        return Lay(markup, 300, [&](THtmlGDIPParams& p) {
            p.MeasureOnly = false;
            p.HitTest = true;
            p.HitX = x;
            p.HitY = y;
        });
    };
    ASSERT_TRUE(hit(45, 5));
    EXPECT_EQ(results_.HitAnchor, QStringLiteral("go"));
    EXPECT_EQ(results_.HitTitle, QStringLiteral("Go there"));
    EXPECT_EQ(results_.HotIndex, 0);
    // The four characters before the link take 40 pixels from the start at 1, so it runs from 41
    // to 81 on the first line.
    EXPECT_EQ(results_.HotRect, TRect(41, 0, 81, kLine));
    // Counts the anchors in the whole markup, not just those up to the hit, while HotIndex starts
    // at 0.
    EXPECT_EQ(results_.AnchorCount, 2);
    ASSERT_TRUE(hit(5, kLine + 3));
    EXPECT_EQ(results_.HitAnchor, QStringLiteral("two"));
    EXPECT_EQ(results_.HotIndex, 1);
    EXPECT_EQ(results_.HotRect, TRect(1, kLine, 11, 2 * kLine));
    // The points lie in the text before the link, below the link but right of the second anchor,
    // and just past the link's right edge.
    for (const TPoint miss : {TPoint(20, 5), TPoint(45, kLine + 3), TPoint(85, 5)}) {
        EXPECT_FALSE(hit(miss.X, miss.Y)) << miss.X << "," << miss.Y;
        EXPECT_EQ(results_.HotIndex, -1);
        EXPECT_TRUE(results_.HitAnchor.isEmpty());
    }
    Lay(markup, 300, [](THtmlGDIPParams& p) { p.FocusAnchor = 1; });
    // The focused anchor is reported without a hit test. It has no TITLE, so its HREF is given.
    EXPECT_EQ(results_.HitTitle, QStringLiteral("two"));
}

TEST_F(HtmlRenderTest, ImagesFromTheContainer) {
    struct Case {
        const char* markup;
        int width;
        int height;
    };
    // The picture is 20 by 30, and results add 2. A WIDTH without a HEIGHT changes nothing, and a
    // source that yields no picture takes no room. With WRAP the image still adds its width, 20 +
    // 10 + 2 = 32, but not its height.
    const Case cases[] = {
        {"<IMG SRC=\"pic\">", 22, 32},
        {"<IMG SRC=\"PIC\" WIDTH=\"40\" HEIGHT=\"50\">", 42, 52},
        {"<IMG SRC=\"pic\" WIDTH=\"40\">", 22, 32},
        {"<IMG SRC=\"nothing\">x", 12, kLine + 2},
        {"<IMG SRC=\"IDX:3\">x", 12, kLine + 2},
        {"<IMG SRC=\"SSYS:5\">x", 12, kLine + 2},
        {"<IMG SRC=\"pic\" WRAP>x", 32, kLine + 2},
    };
    for (const Case& c : cases) {
        Lay(QString::fromUtf8(c.markup));
        EXPECT_EQ(results_.Width, c.width) << c.markup;
        EXPECT_EQ(results_.Height, c.height) << c.markup;
    }
    // Too wide for what is left of a line that holds something: the next line.
    Lay(QStringLiteral("aaaaa<IMG SRC=\"pic\">"), 61);
    // The text takes 50 of the 60 available, so the 20-wide image gets a line of its own below: 12
    // + 30 + 2 = 44.
    EXPECT_EQ(results_.Height, kLine + 30 + 2);
}

TEST_F(HtmlRenderTest, AnImageInAnAnchorIsAHitTarget) {
    const bool found =
        Lay(QStringLiteral("x<A HREF=\"img\"><IMG SRC=\"pic\"></A>"), 300, [](THtmlGDIPParams& p) {
            p.MeasureOnly = false;
            p.HitTest = true;
            p.HitX = 15;
            p.HitY = 25;
        });
    EXPECT_TRUE(found);
    EXPECT_EQ(results_.HitAnchor, QStringLiteral("img"));
    // The image starts after the 10-wide x. The point's y of 25 is lower than a text line reaches,
    // so only the full image box can give the hit.
    EXPECT_EQ(results_.HotRect, TRect(11, 0, 31, 30));
}

TEST_F(HtmlRenderTest, ElementsWiderThanTheRoomLeftStillEndTheCall) {
    // Each line takes at least one element, however little room an indent or offset leaves.
    const char* markups[] = {
        "<P INDENT=\"290\"><IMG SRC=\"pic\"><IMG SRC=\"pic\">",
        "<IND X=\"500\">abc def",
        "<OF X=\"400\"><IMG SRC=\"pic\">x<OF X=\"999\">y",
        "<P INDENT=\"999999999\">a<LI>b<LI>c",
    };
    // The main check is that each call returns. An element that does not fit must be placed on an
    // empty line anyway, or it would be moved to the next line forever.
    for (const char* markup : markups) {
        Lay(QString::fromUtf8(markup));
        EXPECT_GT(results_.Height, 0) << markup;
    }
    Lay(QString::fromUtf8(markups[0]));
    // The indent leaves less than 20 pixels, so each image stands alone on its line.
    EXPECT_EQ(results_.Height, 2 * 30 + 2);
}

TEST_F(HtmlRenderTest, RandomAndCutMarkupAlwaysEnds) {
    QStringList pieces = CommonMarkupPieces();
    // The unfinished tags take their number from whatever piece follows, which gives huge, missing
    // or garbled offsets.
    pieces << "<IND X=\""
           << "<OF X=\""
           << "<SHAD>";
    QRandomGenerator random(11);
    for (int round = 0; round < 1500; ++round) {
        const QString markup = RandomMarkup(random, pieces);
        // The width runs from 1 to 119, as the upper bound is excluded, so many rounds have no
        // room for even a single word.
        Lay(markup, int(random.bounded(1, 120)), [&](THtmlGDIPParams& p) {
            // Measuring, hit testing and plain drawing take turns every three rounds and wrapping
            // every two, so six rounds cover all the combinations.
            p.MeasureOnly = (round % 3) == 0;
            p.HitTest = (round % 3) == 1;
            p.HitX = int(random.bounded(120));
            p.HitY = int(random.bounded(60));
            p.WordWrap = (round % 2) == 0;
        });
        // Even markup that leaves nothing to show gets the 2 that results add.
        ASSERT_GE(results_.Height, 2) << markup.toStdString();
    }
}

TEST(HtmlHelpersTest, ColoursByNameAndHexadecimal) {
    EXPECT_EQ(HtmlNamedColorGDIP(QStringLiteral("clRed")), TColor(0x0000FF));
    EXPECT_EQ(HtmlNamedColorGDIP(QStringLiteral("clnavy")), TColor(0x800000));
    // System colours have 0xFF in the top byte and their index in the lowest one.
    EXPECT_EQ(HtmlNamedColorGDIP(QStringLiteral("clBtnFace")), TColor(0xFF00000F));
    EXPECT_EQ(HtmlNamedColorGDIP(QStringLiteral("clInfoBk")), TColor(0xFF000018));
    // An unknown name gives black and no error.
    EXPECT_EQ(HtmlNamedColorGDIP(QStringLiteral("orange")), clBlack);
    EXPECT_EQ(HtmlHexColorGDIP(QStringLiteral("#FF8000")), TColor(0x0080FF));
    EXPECT_EQ(HtmlHexColorGDIP(QStringLiteral("#0A0B0C")), TColor(0x0C0B0A));
    // Missing digits count as 0; nothing is read past the text.
    EXPECT_EQ(HtmlHexColorGDIP(QStringLiteral("#FF")), TColor(0x0000FF));
    // A single digit is the high one of its pair, so F counts as F0.
    EXPECT_EQ(HtmlHexColorGDIP(QStringLiteral("#F")), TColor(0x0000F0));
    EXPECT_EQ(HtmlHexColorGDIP(QStringLiteral("#")), TColor(0));
    EXPECT_EQ(HtmlHexColorGDIP(QString()), TColor(0));
}

TEST(HtmlHelpersTest, TextHelpers) {
    // Positions start at 1, which leaves 0 free to mean not found.
    EXPECT_EQ(PosNoCase(QStringLiteral("aB"), QStringLiteral("xxAb")), 3);
    EXPECT_EQ(PosNoCase(QStringLiteral("q"), QStringLiteral("xx")), 0);
    String text = QStringLiteral("a&AMP;b&amp;");
    EXPECT_TRUE(ReplaceFirstNoCase(QStringLiteral("&amp;"), QStringLiteral("+"), text));
    EXPECT_EQ(text, QStringLiteral("a+b&amp;"));
    EXPECT_FALSE(ReplaceFirstNoCase(QStringLiteral("zz"), QStringLiteral("+"), text));
    // A carriage return becomes the tag, and a line feed is dropped, with or without one before
    // it. That is why b and c run together.
    EXPECT_EQ(LineBreaksToHtmlGDIP(QStringLiteral("a\r\nb\nc\r")), QStringLiteral("a<BR>bc<BR>"));
    EXPECT_EQ(LineBreaksToHtmlGDIP(QStringLiteral("a\r\nb"), false), QStringLiteral("a\rb"));
    // Only the first such tag loses its brackets; without a closing bracket just the opening one
    // goes.
    EXPECT_EQ(DropHashTag(QStringLiteral("x<#name>y<#z>")), QStringLiteral("x#namey<#z>"));
    EXPECT_EQ(DropHashTag(QStringLiteral("x<#name")), QStringLiteral("x#name"));
    EXPECT_TRUE(PointInRectF(MakeGPPointF(10, 20), MakeGPRectF(10, 20, 5, 5)));
    // The right and bottom edges belong to the rectangle: 10 + 5 = 15 and 20 + 5 = 25 still count
    // as inside.
    EXPECT_TRUE(PointInRectF(MakeGPPointF(15, 25), MakeGPRectF(10, 20, 5, 5)));
    EXPECT_FALSE(PointInRectF(MakeGPPointF(15.5f, 25), MakeGPRectF(10, 20, 5, 5)));
    EXPECT_TRUE(IsDirectory(QStringLiteral("/")));
    EXPECT_FALSE(IsDirectory(QString()));
    EXPECT_FALSE(IsDirectory(QStringLiteral("/no/such/folder/here")));
}

}  // namespace
