// The canvas mini-HTML with fixed text metrics: preparation, tags, sizes, wrapping, anchors,
// lists, pictures, measuring only, and markup that is cut or garbled.
#include "tests/edits/HtmlCanvasTestKit.h"
#include "tests/gdiplus/PictureFiles.h"
#include "tests/kit/RandomMarkup.h"

#include "gdiplus/GDIPHtmlHelpers.h"
#include "platform/core/SysLocale.h"
#include "platform/graphics/Gdi.h"

namespace {

// Each test hands a short markup text to the fixture's Html, which draws or measures it in a
// rectangle at (0, 0) and leaves sizes, plain text and anchor data in results_. The fake metrics
// make each character W = 10 pixels wide, so most expected widths are a character count times W,
// plus 2. Html replaces results_ on every call, while image_, the canvas font, the measuring log,
// the pictures and the cache carry over within a test. A test that draws again before it reads
// pixels therefore fills image_ with white first.
constexpr int W = FakeCanvasMetrics::kCharWidth;

TEST_F(HtmlCanvasTest, SizesAndPlainTextOfSimpleMarkup) {
    const int gh = Gh();
    struct Case {
        const char* text;
        int xsize;
        int lines;
        const char* plain;
    };
    // XSize is that of the widest line: "a<BR>bcd" gives 3 * 10 + 2 = 32, with the break kept as
    // \r in the plain text. An unknown tag such as <Q> vanishes, "<#tag>" loses only its brackets,
    // and a "<BR" without its end starts no new line. Empty text has no width but still counts as
    // one line high.
    const Case cases[] = {
        {"", 0, 0, ""},
        {"abc", 3 * W + 2, 1, "abc"},
        {"  abc  ", 3 * W + 2, 1, "abc"},
        {"a<BR>bcd", 3 * W + 2, 2, "a\rbcd"},
        {"&amp;", W + 2, 1, "&&"},
        {"a & &amp;", 6 * W + 2, 1, "a & &&"},
        {"&LT;b&GT;", 3 * W + 2, 1, "<b>"},
        {"<b>x</b><i>y</i>", 2 * W + 2, 1, "xy"},
        {"a<Q>b", 2 * W + 2, 1, "ab"},
        {"a<#tag>b", 6 * W + 2, 1, "a#tagb"},
        {"ab<BR", 2 * W + 2, 1, "ab"},
        {"a<Z>hidden</Z>b", 2 * W + 2, 1, "ahiddenb"},
    };
    for (const Case& c : cases) {
        // The return value reports a hit on an anchor, and none of these texts has one.
        EXPECT_FALSE(Html(QString::fromUtf8(c.text))) << c.text;
        EXPECT_EQ(results_.XSize, c.xsize) << c.text;
        EXPECT_EQ(results_.YSize, std::max(c.lines, 1) * gh) << c.text;
        EXPECT_EQ(results_.StripVal, QString::fromUtf8(c.plain)) << c.text;
    }
}

TEST_F(HtmlCanvasTest, BothPassesGiveOneWidth) {
    for (const char* text : {"plain words here", "<B>bold</B> and <A HREF=\"x\">link</A>",
                             "<UL><LI>one<LI>two</UL>", "a<BR>longer line<BR>b"}) {
        Html(QString::fromUtf8(text), 500, 200, [](THtmlCanvasParams& p) { p.Calc = true; });
        // Copied now, because the next Html call starts with fresh results_.
        const int measured = results_.XSize;
        Html(QString::fromUtf8(text));
        EXPECT_EQ(results_.XSize, measured) << text;
    }
}

TEST_F(HtmlCanvasTest, FontSizesFollowTheSizeAttribute) {
    // Returns the font size at which piece was first measured, or -1 if it was never measured as a
    // text of its own. The log is cleared first, so sizes from an earlier call cannot answer.
    const auto sizeOf = [&](const String& text, const String& piece) {
        fake_.measured.clear();
        Html(text);
        for (const auto& entry : fake_.measured) {
            if (entry.text == piece) {
                return entry.size;
            }
        }
        return -1;
    };
    // SIZE 3 selects the same font size as SIZE 12, whereas SIZE 7 further down equals a canvas
    // font of size 7, so small numbers do not all follow one scale.
    EXPECT_EQ(sizeOf(QStringLiteral("<FONT SIZE=\"3\">x</FONT>"), QStringLiteral("x")),
              sizeOf(QStringLiteral("<FONT SIZE=\"12\">x</FONT>"), QStringLiteral("x")));
    canvas_.Font()->SetSize(7);
    const int seven = canvas_.TextWidth(QStringLiteral("z")) >= 0
                          ? sizeOf(QStringLiteral("y"), QStringLiteral("y"))
                          : -1;
    // Back to 8 before the comparison: a match with seven can then come only from the SIZE
    // attribute, not from the canvas font.
    canvas_.Font()->SetSize(8);
    EXPECT_EQ(sizeOf(QStringLiteral("<font size=\"7\">x</font>"), QStringLiteral("x")), seven);
    EXPECT_NE(sizeOf(QStringLiteral("<FONT SIZE=\"3\">x</FONT>"), QStringLiteral("x")), seven);
}

TEST_F(HtmlCanvasTest, ColoursByNameAndHexadecimal) {
    EXPECT_EQ(HtmlNamedColor(QStringLiteral("clred")), TColor(0x0000FF));
    EXPECT_EQ(HtmlNamedColor(QStringLiteral("nothing")), TColor(0));
    // A TColor holds red in its lowest byte and blue in its third, so FF, 80, 00 in the text
    // become 0x0080FF.
    EXPECT_EQ(HtmlHexColor(QStringLiteral("#FF8000")), TColor(0x0080FF));
    // Lower-case digits read wrongly, kept to a byte; a pair cut short counts 0.
    EXPECT_EQ(HtmlHexColor(QStringLiteral("#ff0000")), TColor(0x1F));
    EXPECT_EQ(HtmlHexColor(QStringLiteral("#FF80F")), TColor(0x0080FF));
    EXPECT_EQ(HtmlHexColor(QStringLiteral("#")), TColor(0));
    // The GDI+ renderer reads the same lower-case digits as their values.
    EXPECT_EQ(HtmlHexColorGDIP(QStringLiteral("#ff0000")), TColor(0xFF));

    // A FONT colour in lower-case hexadecimal is upper-cased first: red text.
    Html(QStringLiteral("<FONT COLOR=\"#ff0000\">XXXX</FONT>"));
    bool red = false;
    // The glyphs come from a real face even though the widths are faked, so no single pixel is
    // sure to be red. The search covers the four characters, 4 * 10 = 40 pixels, and its limits
    // leave room for smoothed edges.
    for (int x = 0; x < 40 && !red; ++x)
        for (int y = 0; y < 20 && !red; ++y)
            red = qRed(image_.pixel(x, y)) > 200 && qGreen(image_.pixel(x, y)) < 60 &&
                  qBlue(image_.pixel(x, y)) < 60;
    EXPECT_TRUE(red);
}

TEST_F(HtmlCanvasTest, WrapAtFiveHundredPixelsAndEllipsisWithoutWrap) {
    // 60 characters of "word " pieces: 600 pixels.
    const String text = QStringLiteral("word ").repeated(12);
    const int gh = Gh();
    Html(text, 500, 200, [](THtmlCanvasParams& p) { p.Calc = true; });
    // 600 pixels of text do not fit into 500, but the rest fits on a second line.
    EXPECT_EQ(results_.YSize, 2 * gh);
    // One line high: the second line is dropped.
    Html(text, 500, gh);
    EXPECT_EQ(results_.YSize, gh);
    // Without wrapping, one piece cut with "..." at the right edge.
    image_.fill(Qt::white);
    Html(QStringLiteral("x").repeated(80), 200, gh,
         [](THtmlCanvasParams& p) { p.WordWrap = false; });
    EXPECT_EQ(results_.YSize, gh);
    // Finds the last column with a dark pixel. The 80 characters would need 800 pixels, so staying
    // below 200 shows the cut, and passing 100 shows that text was drawn at all: an empty image
    // leaves -1.
    int rightmost = -1;
    for (int x = 0; x < image_.width(); ++x)
        for (int y = 0; y < gh; ++y)
            if (qGray(image_.pixel(x, y)) < 160)
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, 100);
    EXPECT_LT(rightmost, 200);
}

TEST_F(HtmlCanvasTest, AnchorsAreHitOnTheirOwnLineOnly) {
    const int gh = Gh();
    const String text =
        QStringLiteral("see <A HREF=\"go\" TITLE=\"Go\">link</A><BR>next line of text");
    // "see " takes 4 * 10 = 40 pixels, so the link spans 40 to 80. The point (45, half a line)
    // lies inside it on the first line.
    EXPECT_TRUE(Html(text, 500, 200, [&](THtmlCanvasParams& p) {
        p.X = 4 * W + 5;
        p.Y = gh / 2;
    }));
    EXPECT_EQ(results_.AnchorVal, QStringLiteral("go"));
    // With a TITLE, FocusAnchor holds the title while AnchorVal holds the HREF. An anchor without
    // a title gives its HREF here, as the focus test shows.
    EXPECT_EQ(results_.FocusAnchor, QStringLiteral("Go"));
    EXPECT_EQ(results_.MouseLink, 1);
    EXPECT_EQ(results_.HyperLinks, 1);
    EXPECT_EQ(results_.HoverRect.Left, 4 * W);
    EXPECT_EQ(results_.HoverRect.Right, 8 * W);
    // Below the anchor's line: the reference is set, the result stays false.
    EXPECT_FALSE(Html(text, 500, 200, [&](THtmlCanvasParams& p) {
        p.X = 4 * W + 5;
        p.Y = gh + gh / 2;
    }));
    // AnchorVal alone is no proof of a hit, so a caller has to look at the return value first.
    EXPECT_EQ(results_.AnchorVal, QStringLiteral("go"));
    // Measuring only is never a hit.
    EXPECT_FALSE(Html(text, 500, 200, [&](THtmlCanvasParams& p) {
        p.X = 4 * W + 5;
        p.Y = gh / 2;
        p.Calc = true;
    }));
}

TEST_F(HtmlCanvasTest, ListItemsAndBullets) {
    const int gh = Gh();
    Html(QStringLiteral("<UL><LI>a<LI>b</UL>"), 500, 200,
         [](THtmlCanvasParams& p) { p.Calc = true; });
    EXPECT_EQ(results_.YSize, 2 * gh);
    // The list adds 12 to the usual width of a one-character line: 12 + 10 + 2 = 24. Two items
    // make two lines, so the first <LI> does not leave an empty line above itself.
    EXPECT_EQ(results_.XSize, 12 + W + 2);
}

TEST_F(HtmlCanvasTest, BulletsAreADotOnOddLevelsAndAnOOnEvenOnes) {
    // The marks are read from the measuring log, which must not hold texts from before this call.
    fake_.measured.clear();
    Html(QStringLiteral("<UL><LI>a</LI><UL><LI>b</LI></UL></UL><OL><LI>c</OL>"));
    std::vector<QString> marks;
    for (const auto& entry : fake_.measured) {
        if (entry.text == u"\u2022" || entry.text == u"o" || entry.text == u"1. ") {
            // Repeats in a row are folded into one, so the number of times a mark is measured does
            // not matter, only the order of the marks.
            if (marks.empty() || marks.back() != entry.text) {
                marks.push_back(entry.text);
            }
        }
    }
    EXPECT_EQ(marks, (std::vector<QString>{QStringLiteral("\u2022"), QStringLiteral("o"),
                                           QStringLiteral("1. ")}));
}

TEST_F(HtmlCanvasTest, TheFocusedAnchorIsFramedAndReported) {
    Html(QStringLiteral("a <A HREF=\"first\">one</A> <A HREF=\"second\">two</A>"));
    // A deep copy, which the later fill and drawing leave as it is.
    const QImage plain = image_.copy();
    image_.fill(Qt::white);
    // FocusLink counts anchors from 0, so 1 means the second. MouseLink differs: it is 1 for the
    // first anchor.
    Html(QStringLiteral("a <A HREF=\"first\">one</A> <A HREF=\"second\">two</A>"), 500, 200,
         [](THtmlCanvasParams& p) { p.FocusLink = 1; });
    EXPECT_EQ(results_.FocusAnchor, QStringLiteral("second"));
    // The frame lies around the second anchor only.
    int changedLeft = -1;
    // Goes column by column from the left; the break leaves only the inner loop and the outer
    // condition then ends the search. "a one " is 6 characters, so the second anchor starts at 60
    // and its frame may begin at 59 to 61.
    for (int x = 0; x < 200 && changedLeft < 0; ++x)
        for (int y = 0; y < 30; ++y)
            if (image_.pixel(x, y) != plain.pixel(x, y)) {
                changedLeft = x;
                break;
            }
    EXPECT_GE(changedLeft, 6 * W - 1);
    EXPECT_LE(changedLeft, 6 * W + 1);
}

TEST_F(HtmlCanvasTest, ParagraphBackgroundsFillTheLine) {
    // The tag's own line and, while the background is on, the lines after it.
    Html(QStringLiteral("<P BGCOLOR=\"#0000FF\">blue</P>"), 400);
    // x = 300 is far right of the four characters of text, so the colour there comes from the
    // background alone.
    EXPECT_EQ(image_.pixel(300, 2), QColor(Qt::blue).rgb());
    EXPECT_EQ(image_.pixel(300, Gh() + 2), QColor(Qt::blue).rgb());
    image_.fill(Qt::white);
    Html(QStringLiteral("<P BGCOLOR=\"#000000\" BGCOLORTO=\"#FFFFFF\">shade</P>"), 400);
    // Halfway down the first line the shade runs from black at the left to white at x = 400, so
    // points 10 pixels from either end must be nearly pure.
    const int y = Gh() / 2;
    EXPECT_LT(qGray(image_.pixel(10, y)), 40);
    EXPECT_GT(qGray(image_.pixel(390, y)), 215);
}

TEST_F(HtmlCanvasTest, PicturesFromTheContainerAndAddresses) {
    const QByteArray png =
        PictureFiles::Encode(PictureFiles::Filled(30, 20, QColor(Qt::green).rgb()), "PNG");
    PictureContainer::TPictureItem* item = container_.Items()->Add();
    item->Name = QStringLiteral("pic");
    item->Picture()->LoadFromBytes(png);

    struct Case {
        const char* text;
        int xsize;
        int ysize;
    };
    const int gh = Gh();
    // The picture is 30 by 20. A WIDTH of 60 doubles it, and the height follows: 20 * 60 / 30 =
    // 40. Names match in any case, and a picture that cannot be had takes no room, leaving only
    // the width of "x".
    const Case cases[] = {
        {"<IMG SRC=\"pic\">", 30 + 2, std::max(20, gh)},
        {"<IMG SRC=\"PIC\" WIDTH=\"60\">", 60 + 2, std::max(40, gh)},
        {"<IMG SRC=\"none\">x", W + 2, gh},
        {"<IMG SRC=\"http://remote/x.png\">x", W + 2, gh},
        {"<IMG SRC=\"IDX:2\">x", W + 2, gh},
    };
    for (const Case& c : cases) {
        Html(QString::fromUtf8(c.text));
        EXPECT_EQ(results_.XSize, c.xsize) << c.text;
        EXPECT_EQ(results_.YSize, c.ysize) << c.text;
    }
    // The address was tried once and kept in the cache, empty.
    EXPECT_EQ(cache_.Count(), 1);
    EXPECT_TRUE(cache_.FindByID(QStringLiteral("http://remote/x.png"))->Empty());
    // Drawn: green inside the picture's box.
    image_.fill(Qt::white);
    Html(QStringLiteral("<IMG SRC=\"pic\">"));
    EXPECT_EQ(image_.pixel(10, 10), QColor(Qt::green).rgb());
}

TEST_F(HtmlCanvasTest, BodyPicturesTileAndSitInTheCorners) {
    const QByteArray png =
        PictureFiles::Encode(PictureFiles::Filled(10, 10, QColor(Qt::green).rgb()), "PNG");
    PictureContainer::TPictureItem* item = container_.Items()->Add();
    item->Name = QStringLiteral("tile");
    item->Picture()->LoadFromBytes(png);
    // Tiles of 10 pixels do not divide 95 evenly: the tenth column is cut to 5 pixels, so x = 94
    // is still green and x = 95 must stay white.
    Html(QStringLiteral("<BODY BACKGROUND=\"tile\">"), 95, 50);
    EXPECT_EQ(image_.pixel(5, 5), QColor(Qt::green).rgb());
    EXPECT_EQ(image_.pixel(94, 45), QColor(Qt::green).rgb());
    EXPECT_EQ(image_.pixel(95, 45), QColor(Qt::white).rgb());
    image_.fill(Qt::white);
    Html(QStringLiteral("<BODY BGTOPRIGHT=\"tile\">"), 95, 50);
    // A 10 by 10 picture in the lower right corner of 95 by 50 covers x 85 to 94 and y 40 to 49,
    // which includes (90, 45). The point (80, 5) lies left of it.
    EXPECT_EQ(image_.pixel(90, 45), QColor(Qt::green).rgb());
    EXPECT_EQ(image_.pixel(80, 5), QColor(Qt::white).rgb());
}

TEST_F(HtmlCanvasTest, ATurnedFontLeftOpenIsPutBack) {
    // SelectObject returns the object it replaces, so a stock font is selected for a moment to
    // learn the current one, which is then put back.
    const HGDIOBJ before = SelectObject(canvas_.Handle(), GetStockObject(SYSTEM_FONT));
    SelectObject(canvas_.Handle(), before);
    Html(QStringLiteral("<R a=\"90\">turned"));
    // The same trick reads what the drawing left selected and restores the first font in one call.
    const HGDIOBJ after = SelectObject(canvas_.Handle(), before);
    EXPECT_EQ(after, before);
}

TEST_F(HtmlCanvasTest, RightToLeftActsOnlyWithAMiddleEastLocale) {
    // Gives the column of the first dark pixel, or -1 if nothing was drawn.
    const auto start = [&](std::uint8_t mode) {
        image_.fill(Qt::white);
        Html(QStringLiteral("abc"), 500, 200, [&](THtmlCanvasParams& p) { p.RightToLeft = mode; });
        for (int x = 0; x < image_.width(); ++x)
            for (int y = 0; y < 20; ++y)
                if (qGray(image_.pixel(x, y)) < 160)
                    return x;
        return -1;
    };
    EXPECT_LT(start(1), 50);
    // The locale holds until the end of the test, so the check without it has to come first. "abc"
    // is 30 pixels wide, so against the right edge of 500 it starts well past 400.
    const ScopedSysLocale middleEast(TSysLocale{false, true});
    EXPECT_GT(start(1), 400);
}

TEST_F(HtmlCanvasTest, RandomAndCutMarkupAlwaysEnds) {
    QStringList pieces = CommonMarkupPieces();
    pieces << "<OL>"
           << "</OL>"
           << "<IN x=\""
           << "<OF x=\""
           << "<SH>"
           << "</HI>"
           << "<R a=\"45\">"
           << "</R>"
           << "<SPAN STYLE=\"background-color:#FF0000\">"
           << "</SP>"
           << "<IMG SRC=\"pic\" WIDTH=\"";
    // A fixed seed gives the same texts on every run, so a failing one can be found again.
    QRandomGenerator random(5);
    for (int round = 0; round < 1200; ++round) {
        const QString text = RandomMarkup(random, pieces);
        Html(text, int(random.bounded(1, 300)), int(random.bounded(1, 200)),
             [&](THtmlCanvasParams& p) {
                 // The remainders by 3 and 2 repeat every 6 rounds, so measuring, not painting and
                 // drawing each meet both wrapping settings, 200 times each.
                 p.Calc = round % 3 == 0;
                 p.NoPaint = round % 3 == 1;
                 p.WordWrap = round % 2 == 0;
                 p.X = int(random.bounded(300));
                 p.Y = int(random.bounded(100));
             });
        ASSERT_GE(results_.YSize, 0) << text.toStdString();
    }
}

}  // namespace
