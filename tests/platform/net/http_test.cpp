#include "platform/net/http.h"

#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/codec/address.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/net/picture_fetch.h"
#include "platform/settings/settings.h"
#include "support/hostile_host.h"
#include "support/process.h"
#include "support/raw_host.h"

namespace platform {
namespace {

constexpr int kPatienceMs = 30'000;
/// Long enough for another request on the loopback to end meanwhile.
constexpr auto kSlowAnswer = std::chrono::milliseconds(200);

/// Lets a server answer on a free port of the loopback for as long as this lives.
class Listening {
public:
    // Members are initialised in the order of their declaration, so the port is bound and known
    // before the thread starts to listen on it.
    explicit Listening(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1")),
          server_(server),
          thread_([&server] { server.listen_after_bind(); }) {
        // Returns only once the server is running, so that neither a request nor stop() can come
        // too early.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~Listening() {
        // Ends listen_after_bind(), without which the join would wait for ever.
        server_.stop();
        thread_.join();
    }

    const int port;

private:
    httplib::Server& server_;
    std::thread thread_;
};

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server_.Get("/text",
                    [](auto&, auto& response) { response.set_content("hello", "text/plain"); });
        // Redirects to the address in "url" or, without one, to itself, which makes an endless
        // chain.
        server_.Get("/to", [](auto& request, auto& response) {
            response.set_redirect(request.has_param("url") ? request.get_param_value("url")
                                                           : "/to");
        });
        server_.Post("/to", [](auto&, auto& response) { response.set_redirect("/text"); });
        server_.Get("/slow", [](auto&, auto& response) {
            std::this_thread::sleep_for(kSlowAnswer);
            response.set_content("slow", "text/plain");
        });
        // Holds a request open until the fixture is destroyed. The future is shared because the
        // handler has to be copyable and may be waiting for several requests at once.
        server_.Get("/silent",
                    [ended = ending_.get_future().share()](auto&, auto&) { ended.wait(); });
        // Closes each connection after one request, so no idle connection keeps a thread of the
        // server waiting.
        server_.set_keep_alive_max_count(1);
        origin = "http://127.0.0.1:" + std::to_string(listening_.emplace(server_).port);
        changeSettings().trusted_domains = {"127.0.0.1"};
        perRun<Log>().report = [this](std::string_view line) { reports.emplace_back(line); };
    }

    // Releases the /silent handlers before the members are destroyed, since stopping the server
    // waits for handlers that are still at work.
    ~HttpTest() override { ending_.set_value(); }

    void send(HttpRequest request, const Object* owner) {
        http().fetch(std::move(request), {owner, [this](const HttpResponse& response) {
                                              responses.push_back(response);
                                          }});
    }

    HttpResponse fetch(HttpRequest request) {
        responses.clear();
        send(std::move(request), &run);
        // Even a request that fails at once must not call back from inside fetch(), or callers
        // would be re-entered.
        EXPECT_TRUE(responses.empty());
        // Gives the scheduler a turn without moving its clock, so no timeout comes nearer.
        scheduler().advanceTo(scheduler().now());
        http().settle(kPatienceMs);
        // Throws if no answer came, which fails the test.
        return responses.at(0);
    }

    platform::Run run;
    std::string origin;
    std::vector<HttpResponse> responses;
    std::vector<std::string> reports;

private:
    httplib::Server server_;
    std::promise<void> ending_;
    // Declared last and so destroyed first: the server's thread is joined while the server and the
    // promise still exist.
    std::optional<Listening> listening_;
};

TEST_F(HttpTest, FollowsARedirectAndAnswersOnce) {
    const HttpResponse response = fetch({.url = origin + "/to?url=/text"});

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.text(), "hello");
    EXPECT_EQ(response.url, origin + "/text");
    // A timer left over from the request would get its chance to answer a second time here.
    scheduler().advanceTo(kPatienceMs);
    EXPECT_EQ(responses.size(), 1U);
}

TEST_F(HttpTest, NoByteGoesToAnUntrustedHostNotEvenByARedirect) {
    const support::HostileHost hostile;
    const std::string elsewhere = hostile.origin();
    const std::string secret = "/text?session=secret";

    // The third address in the list below wraps this one again, so the foreign host is met only at
    // the second redirect. Each hop undoes one layer of the encoding.
    const std::string redirected = origin + "/to?url=" + percentEncode(elsewhere + secret);
    for (const std::string& url :
         {elsewhere + secret, redirected, origin + "/to?url=" + percentEncode(redirected)}) {
        reports.clear();
        const HttpResponse response = fetch({.url = url});
        EXPECT_THAT(response.error, testing::HasSubstr("not trusted")) << url;
        EXPECT_EQ(response.text(), "");
        // The line names the host that was refused but leaves out the query, which can carry a
        // session.
        ASSERT_THAT(reports, testing::ElementsAre(testing::HasSubstr(elsewhere))) << url;
        EXPECT_THAT(reports[0], testing::Not(testing::HasSubstr("secret")));
    }
    EXPECT_EQ(hostile.reached(), 0);

    // The same host can be reached once it is named for the request, so the zero above does not
    // come from a server that was out of reach.
    const HttpResponse own = fetch({.url = elsewhere + "/text", .ownHosts = {hostile.kAddress}});
    EXPECT_TRUE(own.ok()) << "a request may reach the hosts named for it alone";
    EXPECT_EQ(hostile.reached(), 1);
}

TEST_F(HttpTest, ARedirectThatCannotBeReadOrGoesOnTooLongIsStoppedWithALine) {
    const std::string port = origin.substr(origin.rfind(':') + 1);
    const std::string authority = "127.0.0.1:" + port;
    // In turn: a user name before the host, a dot after it, a backslash, a tab, a letter outside
    // ASCII and a scheme other than HTTP. The last, "/to", can be read but leads back to itself
    // until the client gives up.
    for (const std::string& target :
         {"http://user@" + authority + "/text", "http://127.0.0.1.:" + port + "/text",
          origin + "\\text", origin + "/te\txt", "http://h\xc3\xa9.test:" + port + "/text",
          "ftp://" + authority + "/text", std::string("/to")}) {
        reports.clear();
        const HttpResponse response = fetch({.url = origin + "/to?url=" + percentEncode(target)});
        // An error that gives the HTTP status would mean that the redirect was taken for the final
        // answer instead of being stopped.
        EXPECT_THAT(response.error, testing::Not(testing::HasSubstr("HTTP status"))) << target;
        EXPECT_EQ(response.text(), "");
        EXPECT_THAT(reports, testing::ElementsAre(testing::StartsWith("request stopped: ")))
            << target;
    }
}

TEST_F(HttpTest, ARedirectWhoseLocationCannotBeReadIsStoppedWithALine) {
    using namespace std::string_literals;
    // The suffix s keeps the full length of a string, where a plain literal would end at its \0.
    // The last two rows send two locations and none at all.
    for (const std::string& headers :
         {"Location: "s, "Location:    "s, "Location: http:///img"s,
          "Location: http://127.0.0.%32/img"s, "Location: http://127.0.0.1/im\0g"s, "Location: \0"s,
          "Location: /a\r\nLocation: /b"s, "Content-Type: text/plain"s}) {
        const support::RawHost hostile("HTTP/1.1 302 Found\r\n" + headers +
                                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // Prints control bytes as escapes, so that a failing row can be read.
        const std::string row = testing::PrintToString(headers);
        // A request goes to the hosts named for it alone.
        reports.clear();
        const HttpResponse response =
            fetch({.url = hostile.origin() + "/img", .ownHosts = {std::string(hostile.kAddress)}});
        EXPECT_THAT(response.error, testing::Not(testing::HasSubstr("HTTP status"))) << row;
        EXPECT_THAT(reports, testing::ElementsAre(testing::StartsWith("request stopped: "))) << row;

        // A picture may come from any host.
        reports.clear();
        std::vector<std::shared_ptr<Bitmap>> pictures;
        fetchPicture(hostile.origin() + "/img", {}, {&run, [&](std::shared_ptr<Bitmap> picture) {
                                                         pictures.push_back(std::move(picture));
                                                     }});
        scheduler().advanceTo(scheduler().now());
        http().settle(kPatienceMs);
        // The callback still comes exactly once, with null in place of a picture.
        EXPECT_THAT(pictures, testing::ElementsAre(nullptr)) << row << " picture";
        EXPECT_THAT(reports, testing::ElementsAre(testing::StartsWith("request stopped: ")))
            << row << " picture";
    }
}

TEST_F(HttpTest, EveryFailureEndsInTheCallbackWithoutABody) {
    // In turn: three addresses that are not HTTP ones, a port where no server is expected, a
    // missing page, an endless redirect, a redirect to a local file, a request with a content type
    // that is redirected, and the 5 bytes of "hello" against a limit of 4.
    const HttpRequest requests[] = {{.url = ""},
                                    {.url = "/api/xml/sites.xml"},
                                    {.url = "file:///etc/passwd"},
                                    {.url = "http://127.0.0.1:1/"},
                                    {.url = origin + "/missing"},
                                    {.url = origin + "/to"},
                                    {.url = origin + "/to?url=file:///etc/passwd"},
                                    {.url = origin + "/to", .contentType = "text/plain"},
                                    {.url = origin + "/text", .maxBytes = 4}};
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.ok()) << request.url;
        EXPECT_EQ(response.text(), "");
    }
}

TEST_F(HttpTest, AServerThatVouchesForItselfIsRefused) {
    const support::TempFolder folder;
    const std::string key = folder.path() / "key.pem";
    const std::string certificate = folder.path() / "certificate.pem";
    // The certificate is signed with its own key but names the right address, so the refusal comes
    // from the lack of a known authority and not from a mismatched name.
    support::Process signing({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                              key, "-out", certificate});
    ASSERT_EQ(signing.wait(), 0) << signing.errors();
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    const Listening listening(server);

    const HttpResponse response =
        fetch({.url = "https://127.0.0.1:" + std::to_string(listening.port)});

    EXPECT_THAT(response.error, testing::HasSubstr("peer certificate"));
    // The connection fails before any HTTP answer is read, so there is no status.
    EXPECT_EQ(response.status, 0);
}

TEST_F(HttpTest, ASilentServerTimesOutOnTheSchedulersClock) {
    send({.url = origin + "/silent", .timeoutMs = 5000}, &run);
    // Spends a little real time on the request, which stays unanswered because only the
    // scheduler's clock can end it.
    http().settle(20);
    scheduler().advanceTo(4999);
    EXPECT_TRUE(http().busy());

    // The limit itself counts as too late: the request is alive at 4999 and ended at 5000.
    scheduler().advanceTo(5000);
    EXPECT_EQ(responses.at(0).error, "timed out");
    EXPECT_FALSE(http().busy());
}

TEST_F(HttpTest, ARequestThatAnAnswerAsksForWaitsForTheNextSettle) {
    // Each answer of /text asks for it again, as long as asks are left.
    int asksLeft = 0;
    std::vector<std::string> answered;
    std::function<void(const std::string&)> ask = [&](const std::string& path) {
        // The path is captured by value, because the callback runs after this call of ask has
        // returned.
        http().fetch({.url = origin + path}, {&run, [&, path](const HttpResponse&) {
                                                  answered.push_back(path);
                                                  // The count is looked at second, so an answer from
                                                  // /slow does not use up an ask.
                                                  if (path == "/text" && asksLeft-- > 0) {
                                                      ask(path);
                                                  }
                                              }});
    };
    const auto settle = [] { http().settle(kPatienceMs); };

    asksLeft = 2;
    ask("/text");
    // Two asks left make three answers in all, and each settle delivers just one of them.
    for (std::size_t settled = 1; settled <= 3; ++settled) {
        settle();
        EXPECT_EQ(answered.size(), settled);
    }
    EXPECT_FALSE(http().busy());

    // The request asked again ends long before the slow one, and still waits for the next settle,
    // so that what a settle delivers never depends on how fast the server was.
    answered.clear();
    asksLeft = 1;
    ask("/text");
    ask("/slow");
    settle();
    EXPECT_THAT(answered, testing::ElementsAre("/text", "/slow"));
    settle();
    EXPECT_THAT(answered, testing::ElementsAre("/text", "/slow", "/text"));
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
    Object owner;
    send({.url = origin + "/silent"}, &owner);
    send({.url = "nowhere"}, &owner);
    // One request is held by the server and the other has an address that leads nowhere. Disposing
    // of the owner has to drop both, so that no callback reaches an object that is gone.
    http().poll();
    owner.dispose();

    EXPECT_FALSE(http().busy());
    scheduler().advanceTo(kPatienceMs);
    EXPECT_TRUE(responses.empty());
}

}  // namespace
}  // namespace platform
