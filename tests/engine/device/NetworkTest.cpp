// The network: answers per address, time-outs, reachability, escaping and opened links.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/Network.h"
#include "tests/support/SimWorld.h"

using engine::Device;
using engine::HttpRequest;
using engine::HttpResult;
using engine::Json;
using engine::Network;

namespace {

// Checks how the simulated network answers requests, reports reachability, escapes query values
// and records links. A table of cases patches one address into the profile, asks for it and runs
// frames until the request ends, comparing result, code and time taken. The other tests edit the
// current profile directly, before or during a request, because an answer depends on the profile
// at the time it is due as well as when it is asked.
struct HttpCase {
  const char* name;
  const char* answer;  // the profile's entry for the address
  // In seconds; 0 sets no limit, which is why the last case succeeds after 6 s.
  int timeout;
  HttpResult result;
  long code;
  double endsAt;  // seconds after asking
};

// SimWorld is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HttpAnswers : public testing_support::SimWorld, public ::testing::WithParamInterface<HttpCase> {};

TEST_P(HttpAnswers, EachAddressIsAnsweredFromTheProfile) {
  const HttpCase& c = GetParam();
  // The answer is pasted in as a JSON value, and the three closing braces end the http, network
  // and outer objects.
  Device::Change(Json::parse(std::string(R"({"network": {"http": {"https://site.example/": )") + c.answer + "}}}"));
  auto req = Network::Get("https://site.example/", c.timeout);
  const double asked = Device::Now();
  // The limit has to stay above the slowest case, which ends after 6 s.
  ASSERT_TRUE(RunUntil([&] { return req->isDone(); }, 10)) << c.name;
  EXPECT_EQ(req->result(), c.result) << c.name;
  EXPECT_EQ(req->responseCode(), c.code) << c.name;
  // Completion is noticed only at a frame's end, so it may be seen up to one frame late, about
  // 0.017 s at 60 fps; the small extra absorbs rounding.
  EXPECT_NEAR(Device::Now() - asked, c.endsAt, 1.0 / fps + 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpAnswers,
    ::testing::Values(HttpCase{"ok", R"({"status": 200, "body": "hi", "delay": 0.5})", 5, HttpResult::Success, 200, 0.5},
                      HttpCase{"not found", R"({"status": 404, "delay": 0.2})", 5, HttpResult::ProtocolError, 404, 0.2},
                      HttpCase{"silent server", R"({"noAnswer": true})", 5, HttpResult::ConnectionError, 0, 5},
                      HttpCase{"slower than the time-out", R"({"delay": 6})", 5, HttpResult::ConnectionError, 0, 5},
                      HttpCase{"slow without time-out", R"({"delay": 6})", 0, HttpResult::Success, 200, 6}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "not found" becomes
      // "not_found".
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

class NetworkService : public testing_support::SimWorld {};

TEST_F(NetworkService, OfflineRequestsFailInTheNextFrameAndADropDuringTheWaitFailsTheAnswer) {
  Device::profile().network.reachability = engine::NetworkReachability::NotReachable;
  auto offline = Network::Get("https://a.example/", 5);
  Step();
  ASSERT_TRUE(offline->isDone());
  EXPECT_EQ(offline->result(), HttpResult::ConnectionError);

  Device::profile().network.reachability = engine::NetworkReachability::ViaCarrier;
  Device::profile().network.unlisted.delay = 1;
  auto dropped = Network::Get("https://a.example/", 5);
  // The request starts online and its answer is due after 1 s; the connection drops halfway, so
  // the answer fails although the server would have replied.
  Device::ChangeAt(Device::Now() + 0.5, Json::parse(R"({"network": {"reachability": "NotReachable"}})"));
  RunFor(1.05);
  ASSERT_TRUE(dropped->isDone());
  EXPECT_EQ(dropped->result(), HttpResult::ConnectionError);
  EXPECT_EQ(HttpRequest::NameOf(dropped->result()), "ConnectionError");
}

TEST_F(NetworkService, ASilentServerWithoutTimeOutNeverAnswers) {
  Device::profile().network.unlisted.noAnswer = true;
  auto req = Network::Get("https://a.example/");
  RunFor(30);
  EXPECT_FALSE(req->isDone());
}

TEST_F(NetworkService, ReachabilityIsLoggedWhenFirstAskedAndWhenItChanges) {
  // Three calls must leave a single log line, as only the first question and a changed value are
  // logged.
  for (int i = 0; i < 3; ++i) Network::reachability();
  Device::profile().network.reachability = engine::NetworkReachability::NotReachable;
  Network::reachability();
  EXPECT_EQ(engine::Log::Count("[Network] Reachability: ViaLocalNetwork"), 1);
  EXPECT_EQ(engine::Log::Count("[Network] Reachability: NotReachable"), 1);
}

TEST(UrlEscaping, QueryValuesKeepLettersAndDigitsAndEscapeTheRest) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A space turns into a plus, so a real plus has to become %2B. Escaping works on bytes: é is two
  // bytes in UTF-8 and gives two escapes.
  for (const Case& c : {Case{"Quillmere - feedback", "Quillmere+-+feedback"}, Case{"a+b&c=d", "a%2Bb%26c%3Dd"},
                        Case{"line\r\nnext", "line%0D%0Anext"}, Case{"x_y.z*", "x_y.z*"}, Case{"é", "%C3%A9"},
                        Case{"", ""}})
    EXPECT_EQ(Network::EscapeURL(c.in), c.out) << c.in;
}

TEST_F(NetworkService, OpenedLinksAreRecordedAndLoggedOnly) {
  Network::OpenURL("https://store.example/app?id=com.twofold.game");
  Network::OpenURL("mailto:help@example.com?subject=Hi%20there");
  ASSERT_EQ(Network::openedUrls().size(), 2u);
  EXPECT_FALSE(Network::openedUrls()[0].mail);
  EXPECT_TRUE(Network::openedUrls()[1].mail);
  EXPECT_TRUE(Logged("[Network] Open mail link (recorded, not opened): mailto:help@example.com?subject=Hi%20there"));
}

}  // namespace
