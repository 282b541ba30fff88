#include "model/FoundLinks.h"

#include "model/TourModel.h"

#include <gmock/gmock.h>

namespace wendmark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// "title|address" of each stop.
std::vector<std::string> shortened(const FoundLinks& found) {
    std::vector<std::string> all;
    for (const Stop& stop : found.stops)
        all.push_back(stop.stopTitle + "|" + stop.stopURL);
    return all;
}

TEST(FoundLinksTest, foundPageIsANewStop) {
    const FoundLinks found = linksInUriList("http://host.example/a\r\n");
    EXPECT_THAT(found.stops,
                ElementsAre(Stop{"host.example/a", "http://host.example/a", std::string(noNarration), ""}));
    EXPECT_EQ(found.leftOut, 0U);
}

TEST(UriListTest, titlesAreHostAndPath) {
    const FoundLinks found = linksInUriList("# comment\r\nhttp://host.example/\r\n\r\n"
                                            "HTTPS://me:pass@host.example:81/a%20b/%C3%A4?q=1#part\n"
                                            "http://host.example/%FF%01&x");
    EXPECT_THAT(
        shortened(found),
        ElementsAre("host.example|http://host.example/",
                    "host.example:81/a b/\xC3\xA4|HTTPS://me:pass@host.example:81/a%20b/%C3%A4?q=1#part",
                    "host.example/%FF%01&amp;x|http://host.example/%FF%01&x"));
    EXPECT_EQ(found.leftOut, 0U);
}

TEST(UriListTest, filesKeepTheirPlaceAmongTheStops) {
    const FoundLinks found = linksInUriList("file:///home/ann/My%20Page.v2.htm\nhttp://host/\n"
                                            "file://localhost/pictures/%C3%A4.png#x\nfile:/plain\n");
    EXPECT_THAT(found.files, ElementsAre(FoundFile{"/home/ann/My Page.v2.htm", "My Page.v2", 0},
                                         FoundFile{"/pictures/\xC3\xA4.png", "\xC3\xA4", 1},
                                         FoundFile{"/plain", "plain", 1}));
    EXPECT_EQ(found.stops.size(), 1U);
}

TEST(UriListTest, whatIsNoPageOrFileIsCounted) {
    const FoundLinks found =
        linksInUriList("mailto:ann@host\njavascript:alert(1)\nwords\nhttp://\nhttp://:80/\n"
                       "http:host\nfile://server/share.htm\nfile:///\nfile:///folder/\n"
                       "file:///a%00b\nhttp://a b/\nftp://host/\nhttps:///path\n");
    EXPECT_THAT(found.stops, IsEmpty());
    EXPECT_THAT(found.files, IsEmpty());
    EXPECT_EQ(found.leftOut, 13U);
}

TEST(PlainTextTest, titleStandsBeforeOrBehindTheAddress) {
    const FoundLinks found = linksInPlainText("http://host/a\n  http://host/b  \nTitle <1>\thttp://host/c\r\n"
                                              "http://host/d\tBehind & more\rGroup\tTitle\thttp://host/e\n"
                                              "\thttp://host/f\n\nfile:///x/y.htm\tMine\n");
    EXPECT_THAT(shortened(found),
                ElementsAre("host/a|http://host/a", "host/b|http://host/b", "Title &lt;1&gt;|http://host/c",
                            "Behind &amp; more|http://host/d", "Group|http://host/e",
                            "host/f|http://host/f"));
    EXPECT_THAT(found.files, ElementsAre(FoundFile{"/x/y.htm", "Mine", 6}));
    EXPECT_EQ(found.leftOut, 0U);
}

TEST(PlainTextTest, linesWithoutAnAddressAreCounted) {
    const FoundLinks found =
        linksInPlainText("Some words.\nsee http://host/a for more\n\t\n \nown.htm\tTitle\n");
    EXPECT_THAT(found.stops, IsEmpty());
    EXPECT_EQ(found.leftOut, 3U);
}

TEST(PlainTextTest, addressCannotLeaveTheScriptOfItsPage) {
    EXPECT_THAT(shortened(linksInPlainText("x\thttp://host/'+alert(1)+'\"<>\\\x7f")),
                ElementsAre("x|http://host/%27+alert(1)+%27%22%3C%3E%5C%7F"));
}

TEST(PlainTextTest, bytesThatAreNoUtf8AreThoseOfTheCodePage) {
    EXPECT_THAT(shortened(linksInPlainText("B\xE4r \x80\thttp://host/\xE4")),
                ElementsAre("B\xC3\xA4r \xE2\x82\xAC|http://host/\xC3\xA4"));
    EXPECT_THAT(shortened(linksInPlainText(std::string_view("a\0b\thttp://host/\nx\thttp://h/a\0b", 31))),
                ElementsAre("a b|http://host/"));
}

TEST(PlainTextTest, longTitlesAreCutAndLongLinesCounted) {
    const std::string address = "http://host/";
    std::string umlauts;
    for (int k = 0; k < 300; ++k)
        umlauts += "\xC3\xA4";
    const FoundLinks found = linksInPlainText(umlauts + "\t" + address + "\n" + address +
                                              std::string(longestFoundAddress, 'a') + "\n" + address);
    ASSERT_EQ(found.stops.size(), 2U);
    EXPECT_EQ(found.stops[0].stopTitle, umlauts.substr(0, 2 * longestFoundTitle) + "...");
    EXPECT_EQ(found.leftOut, 1U);
}

TEST(PlainTextTest, moreThanAFewHundredAreCounted) {
    std::string text;
    for (std::size_t k = 0; k < mostFoundLinks + 7; ++k)
        text += "http://host/" + std::to_string(k) + "\n";
    const FoundLinks found = linksInPlainText(text);
    EXPECT_EQ(found.stops.size(), mostFoundLinks);
    EXPECT_EQ(found.leftOut, 7U);
}

TEST(LinksInHtmlTest, linkTextsAreTitles) {
    const FoundLinks found =
        linksInHtml("<html><body><!--StartFragment--><ul><li><A class=x "
                    "HREF='http://host/a?b=1&amp;c=2'>The\n <b>old</b> "
                    "t&ouml;wn</A> and <a href=http://host/b><img src=x><span>One</span><p>Two</p></a>"
                    "<a href=\"http://host/c\"></a><a href=\"http://host/d\">Open");
    EXPECT_THAT(shortened(found),
                ElementsAre("The old t\xC3\xB6wn|http://host/a?b=1&c=2", "One Two|http://host/b",
                            "host/c|http://host/c", "Open|http://host/d"));
    EXPECT_EQ(found.leftOut, 0U);
}

TEST(LinksInHtmlTest, otherLinksAreCounted) {
    const FoundLinks found =
        linksInHtml("<a name=top>Top</a><a href=page.htm>1</a><a href='#top'>2</a>"
                    "<a href=\"java\nscript:alert(1)\">3</a><a href=mailto:a@b>4</a><a href>5</a>"
                    "<a href=//host/x>6</a>");
    EXPECT_THAT(found.stops, IsEmpty());
    EXPECT_EQ(found.leftOut, 6U);
}

TEST(LinksInHtmlTest, addressMayBeBrokenOverLinesAndHoldBlanks) {
    EXPECT_THAT(shortened(linksInHtml("<a href=' http://host/\n  my page.htm '>x</a>")),
                ElementsAre("x|http://host/%20%20my%20page.htm"));
}

TEST(LinksInHtmlTest, linkBeginsAnotherAndCommentsHoldNone) {
    EXPECT_THAT(shortened(linksInHtml("<a href=http://host/a>A<a href=http://host/b>B</a></a>"
                                      "<!-- <a href=http://host/c>C</a> --><script>'<a href=http://host/d>'"
                                      "</script>")),
                ElementsAre("A|http://host/a", "B|http://host/b"));
}

TEST(LinksInHtmlTest, filesAreFound) {
    EXPECT_THAT(linksInHtml("<a href='file:///x/a%20b.html'>Mine</a>").files,
                ElementsAre(FoundFile{"/x/a b.html", "Mine", 0}));
}

TEST(LinksInHtmlTest, titleIsHtmlThatShowsTheText) {
    EXPECT_THAT(shortened(linksInHtml("<a href=http://h/>&lt;script&gt; & Q&amp;A</a>")),
                ElementsAre("&lt;script&gt; &amp; Q&amp;A|http://h/"));
}

} // namespace
} // namespace wendmark
