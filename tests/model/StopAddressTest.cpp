#include "model/StopAddress.h"

#include <gtest/gtest.h>

namespace wendmark {

TEST(StopAddressTest, localPageIsStoredByItsNameInLowerCaseStillEncoded) {
    EXPECT_EQ(stopAddressFor("file:///C:/Tours/NewTour/My%20Page.HTM"), "my%20page.htm");
    EXPECT_EQ(stopAddressFor("FILE:///tours/NewTour/A.htm"), "a.htm");
    EXPECT_EQ(stopAddressFor("file:///tours/NewTour/%C3%84.htm"), "%c3%84.htm");
}

TEST(StopAddressTest, webPageIsStoredAsItIs) {
    EXPECT_EQ(stopAddressFor("http://www.brenholt.example/A/B.htm?C=D#E"),
              "http://www.brenholt.example/A/B.htm?C=D#E");
    EXPECT_EQ(stopAddressFor(""), "");
}

TEST(StopAddressTest, newPageIsToldByItsEnd) {
    EXPECT_TRUE(isNewPage("newpage.htm"));
    EXPECT_TRUE(isNewPage(" file:///t/NewTour/newpage.htm "));
    EXPECT_FALSE(isNewPage("NEWPAGE.HTM"));
    EXPECT_FALSE(isNewPage("newpage.html"));
    EXPECT_FALSE(isNewPage(""));
}

TEST(EditableFileTest, isThePathOfAPageOnTheDisk) {
    EXPECT_EQ(editableFile("file:///C:/My%20Pages/a.htm"), "C:/My%20Pages/a.htm");
    EXPECT_EQ(editableFile("File:///home/a.htm"), "home/a.htm");
}

TEST(EditableFileTest, isNoneForPagesOfTheWebAndForTheNewPage) {
    EXPECT_EQ(editableFile("http://www.brenholt.example///a.htm"), "");
    EXPECT_EQ(editableFile("file:///t/NewTour/NEWPAGE.HTM"), "");
    EXPECT_EQ(editableFile("file:///t/NewTour/newpage.htm "), "");
    EXPECT_EQ(editableFile("file://server/a.htm"), "");
    EXPECT_EQ(editableFile(""), "");
}

TEST(AddSpacesTest, replacesEveryEncodedBlank) {
    EXPECT_EQ(AddSpaces(" C:/My%20Old%20%20Pages/a.htm "), "C:/My Old  Pages/a.htm");
    EXPECT_EQ(AddSpaces("a%2520b"), "a%2520b");
    EXPECT_EQ(AddSpaces("%2%200"), "%2 0");
    EXPECT_EQ(AddSpaces(""), "");
}

TEST(PercentDecodedTest, decodesWhatIsEncodedAndNothingElse) {
    EXPECT_EQ(percentDecoded("a%20b%C3%a4%"), "a b\xC3\xA4%");
    EXPECT_EQ(percentDecoded("%2520%zz%4%"), "%20%zz%4%");
    EXPECT_EQ(percentDecoded("%00"), std::string(1, '\0'));
    EXPECT_EQ(percentDecoded(""), "");
}

TEST(LocalFileNameTest, hasNothingThatALinkAdds) {
    EXPECT_EQ(localFileName(" my%20page.htm#part"), "my page.htm");
    EXPECT_EQ(localFileName("page.htm?a#b"), "page.htm");
    EXPECT_EQ(localFileName("#part"), "");
}

TEST(HostAndPathTest, leavesOutWhatPeopleDoNotRead) {
    EXPECT_EQ(hostAndPath("http://host.example/a%20b/?c#d"), "host.example/a b");
    EXPECT_EQ(hostAndPath("https://ann:secret@host.example:81/@x"), "host.example:81/@x");
    EXPECT_EQ(hostAndPath("http://host.example/%0A"), "host.example/%0A");
    EXPECT_EQ(hostOf("http://ann@host.example:81/a@b"), "host.example:81");
    EXPECT_EQ(hostOf("http:///a"), "");
}

} // namespace wendmark
