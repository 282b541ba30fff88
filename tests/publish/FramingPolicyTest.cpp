#include "publish/FramingPolicy.h"

#include "support/FramingCases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendmark {
namespace {

using testing::IsEmpty;
using testing::Not;

HttpAnswer answerWith(std::vector<HttpHeader> headers, std::string address = "http://www.brenholt.example/") {
    return {std::move(address), 200, std::move(headers)};
}

/// The answers of a case as they would come, with the addresses that redirects name.
std::vector<HttpAnswer> answersOf(const test::FramingCase& framingCase) {
    std::vector<HttpAnswer> answers;
    for (std::size_t step = 0; step < framingCase.answers.size(); ++step) {
        const auto& given = framingCase.answers[step];
        answers.push_back(
            {"http://www.brenholt.example/" + std::to_string(step), given.status, given.headers});
        if (step + 1 < framingCase.answers.size())
            answers.back().headers.push_back({"Location", "/" + std::to_string(step + 1)});
    }
    return answers;
}

TEST(FramingPolicy, judgesEveryCaseOfTheTable) {
    const std::vector<test::FramingCase> cases = test::framingCases();
    ASSERT_THAT(cases, Not(IsEmpty()));
    for (const test::FramingCase& framingCase : cases) {
        const FramingVerdict verdict = framingPolicy(answersOf(framingCase));
        EXPECT_EQ(verdict.allowed, framingCase.allowed) << framingCase.name << ": " << verdict.reason;
        EXPECT_EQ(verdict.reason.empty(), framingCase.allowed) << framingCase.name;
    }
}

TEST(FramingPolicy, namesWhatRefuses) {
    EXPECT_EQ(framingPolicy({answerWith({{"x-frame-options", " deny "}})}).reason, "X-Frame-Options: deny");
    EXPECT_EQ(framingPolicy({answerWith({{"Content-Security-Policy", "base-uri 'none'"},
                                         {"Content-Security-Policy", "img-src *; frame-ancestors 'self'"}})})
                  .reason,
              "Content-Security-Policy: img-src *; frame-ancestors 'self'");
}

TEST(FramingPolicy, knowsWhatBrowsersSayOfARefusedFrame) {
    const auto options = refusalOnConsole(
        "Refused to display 'https://a.example/' in a frame because it set 'X-Frame-Options' to 'deny'.");
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->allowed);
    EXPECT_EQ(options->reason, "X-Frame-Options: deny");
    const auto several =
        refusalOnConsole("Refused to display 'https://a.example/' in a frame because it set multiple "
                         "'X-Frame-Options' headers with conflicting values ('deny, allowall'). Falling back "
                         "to 'deny'.");
    ASSERT_TRUE(several);
    EXPECT_EQ(several->reason, "X-Frame-Options: deny, allowall");
}

TEST(FramingPolicy, originIsSchemeHostAndPort) {
    EXPECT_EQ(originOf("HTTP://User@A.Example/x"), (WebOrigin{"http", "a.example", 80}));
    EXPECT_EQ(originOf("https://a.example:8443?x"), (WebOrigin{"https", "a.example", 8443}));
    EXPECT_EQ(originOf("http://[::1]:81/"), (WebOrigin{"http", "[::1]", 81}));
    for (const char* other :
         {"", "page.htm", "file:///x", "http://", "http://a:0/", "http://a:65536/", "http://a:8x/"})
        EXPECT_EQ(originOf(other), std::nullopt) << other;
}

TEST(FramingPolicy, knowsWhichSitesAPolicyTakesIn) {
    const auto isTakenIn = [](const std::string& site, const std::string& sources,
                              const std::string& address = "https://a.example/") {
        return framingPolicyAt(
                   *originOf(site),
                   {answerWith({{"Content-Security-Policy", "frame-ancestors " + sources}}, address)})
            .allowed;
    };
    for (const char* sources :
         {"*", "https:", "http:", "https://m.example", "m.example", "M.EXAMPLE:443", "http://m.example",
          "https://m.example:*/path", "*.example", "'none' https://*:443", "http://m.example:80"})
        EXPECT_TRUE(isTakenIn("https://m.example", sources)) << sources;
    for (const char* sources : {"", "'none'", "'self'", "https://n.example", "*.m.example",
                                "https://m.example:444", "example", "file:"})
        EXPECT_FALSE(isTakenIn("https://m.example", sources)) << sources;
    EXPECT_TRUE(isTakenIn("https://a.example", "'self'"));
    EXPECT_FALSE(isTakenIn("http://a.example", "'self'"));
    EXPECT_FALSE(isTakenIn("http://m.example", "m.example"));
    EXPECT_TRUE(isTakenIn("http://m.example", "m.example", "http://a.example/"));
    EXPECT_FALSE(isTakenIn("http://m.example", "https://m.example"));
    EXPECT_TRUE(isTakenIn("http://m.example:8000", "http://m.example:8000"));
    EXPECT_FALSE(isTakenIn("http://m.example:8000", "http://m.example"));
}

TEST(FramingPolicy, optionsTakeInToursOfTheSameSite) {
    const std::vector<HttpAnswer> answers = {answerWith({{"X-Frame-Options", "SameOrigin"}})};
    EXPECT_TRUE(framingPolicyAt(*originOf("http://www.brenholt.example/tour/"), answers).allowed);
    EXPECT_FALSE(framingPolicyAt(*originOf("https://www.brenholt.example/"), answers).allowed);
    EXPECT_TRUE(framingPolicyAt(*originOf("https://m.example/"), {}).allowed);
}

TEST(FramingPolicy, namesTheSitesThatAreTakenIn) {
    const auto sites = [](const std::string& policy) {
        return sitesTakenIn({answerWith({{"Content-Security-Policy", policy}})});
    };
    EXPECT_THAT(sites("frame-ancestors 'self' https://m.example *.n.example https://m.example"),
                testing::ElementsAre("https://m.example", "*.n.example"));
    EXPECT_THAT(sites("frame-ancestors 'none'"), IsEmpty());
    EXPECT_THAT(sites("frame-ancestors *"), IsEmpty());
    EXPECT_THAT(sitesTakenIn({}), IsEmpty());
}

/// The message about a policy, with its sources for frames.
std::optional<FramingVerdict> policyOnConsole(const std::string& sources,
                                              const std::string& address = "https://a.example/") {
    return refusalOnConsole("Refused to frame '" + address +
                            "' because an ancestor violates the following Content Security Policy "
                            "directive: \"frame-ancestors " +
                            sources + "\".\n");
}

TEST(FramingPolicy, pageThatIsForWebServersIsRefusedFromDiskOnly) {
    ASSERT_TRUE(policyOnConsole("*"));
    EXPECT_TRUE(policyOnConsole("*")->allowed);
    EXPECT_TRUE(policyOnConsole("http: https:")->allowed);
    EXPECT_TRUE(policyOnConsole("*:*", "http://a.example/")->allowed);
    EXPECT_FALSE(policyOnConsole("*:*")->allowed);
    EXPECT_FALSE(policyOnConsole("'none'")->allowed);
    EXPECT_EQ(policyOnConsole("'self'")->reason, "Content-Security-Policy: frame-ancestors 'self'");
}

TEST(FramingPolicy, toursFromDiskAreTakenInByNameAlone) {
    const auto fromDisk = [](const std::string& name, const std::string& value) {
        return framingPolicyFromDisk({answerWith({{name, value}})}).allowed;
    };
    EXPECT_TRUE(framingPolicyFromDisk({}).allowed);
    EXPECT_TRUE(fromDisk("Server", "any"));
    EXPECT_TRUE(fromDisk("Content-Security-Policy", "frame-ancestors https: FILE:"));
    EXPECT_FALSE(fromDisk("Content-Security-Policy", "frame-ancestors *"));
    EXPECT_FALSE(fromDisk("Content-Security-Policy", "frame-ancestors file:, frame-ancestors *"));
    EXPECT_FALSE(fromDisk("X-Frame-Options", "SAMEORIGIN"));
}

TEST(FramingPolicy, otherMessagesOfTheConsoleRefuseNothing) {
    for (const std::string_view message :
         {"", "Refused to display", "Refused to display 'https://a.example/' in a frame",
          "Refused to frame 'https://a.example/' because it violates the following Content Security Policy "
          "directive: \"frame-src 'self'\".",
          "Refused to frame '' because an ancestor violates",
          "he said: Refused to display 'x' in a frame because it set 'X-Frame-Options' to 'deny'."})
        EXPECT_FALSE(refusalOnConsole(message)) << message;
}

TEST(FramingPolicy, pagesWithoutEncryptionAreInsecureButOnTheVisitorsOwnComputer) {
    for (const std::string_view address :
         {"http://a.example/", "HTTP://a.example", "http://localhost.example/", "http://127.0.0.1.example/",
          "http://[::2]/", "http://localhost@a.example/", "http://["})
        EXPECT_TRUE(isInsecure(address)) << address;
    for (const std::string_view address :
         {"https://a.example/", "http://127.0.0.1:8080/", "http://localhost/", "http://me:word@localhost/",
          "http://LocalHost:80/", "http://tour.localhost/", "http://[::1]:80/", "page.htm", "file:///a.htm",
          ""})
        EXPECT_FALSE(isInsecure(address)) << address;
}

TEST(FramingPolicy, withoutAnAnswerNothingRefuses) {
    EXPECT_TRUE(framingPolicy({}).allowed);
}

TEST(FramingPolicy, answerThatRedirectsNowhereIsThePage) {
    EXPECT_FALSE(
        framingPolicy({{"http://www.brenholt.example/", 302, {{"X-Frame-Options", "DENY"}}}}).allowed);
    EXPECT_TRUE(framingPolicy({{"http://www.brenholt.example/",
                                302,
                                {{"X-Frame-Options", "DENY"}, {"Location", "/elsewhere"}}}})
                    .allowed);
}

// A page that came over https is content with "any host" only for tours that come over https, too.
TEST(FramingPolicy, hostWithoutSchemeStandsForTheSchemeOfThePage) {
    const HttpHeader anyHost{"Content-Security-Policy", "frame-ancestors *:*"};
    EXPECT_TRUE(framingPolicy({answerWith({anyHost}, "http://www.brenholt.example/")}).allowed);
    EXPECT_FALSE(framingPolicy({answerWith({anyHost}, "HTTPS://www.brenholt.example/")}).allowed);
}

// Browsers do not agree on whether the path counts; one of them would not show the page.
TEST(FramingPolicy, sourceWithAPathRefuses) {
    EXPECT_FALSE(
        framingPolicy({answerWith({{"Content-Security-Policy", "frame-ancestors http://*:*/tours/"}})})
            .allowed);
}

TEST(FramingPolicy, oddHeadersDoNoHarm) {
    EXPECT_TRUE(framingPolicy({answerWith({{"", ""}, {"X-Frame-Options", ",,"}})}).allowed);
    EXPECT_TRUE(framingPolicy({answerWith({{"Content-Security-Policy", ";,; ;\t,"}})}).allowed);
    EXPECT_TRUE(framingPolicy({answerWith({{"X-Frame-Options", "\xff\xfe\x01"}})}).allowed);
    const std::string endless(1 << 20, ',');
    EXPECT_FALSE(framingPolicy({answerWith({{"X-Frame-Options", endless + "DENY"}})}).allowed);
    EXPECT_FALSE(
        framingPolicy({answerWith({{"Content-Security-Policy", endless + "frame-ancestors"}})}).allowed);
}

TEST(FramingPolicy, valuesOfOneNameAreJoinedInOrder) {
    const HttpAnswer answer = answerWith({{"A", " 1 "}, {"B", "x"}, {"a", ""}, {"A", "2"}});
    EXPECT_EQ(headerValue(answer, "a"), "1, , 2");
    EXPECT_EQ(headerValue(answer, "C"), "");
}

} // namespace
} // namespace wendmark
