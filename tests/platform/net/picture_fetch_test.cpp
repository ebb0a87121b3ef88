#include "platform/net/picture_fetch.h"

#include <algorithm>
#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/codec/base64.h"
#include "platform/codec/picture_decoder.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/net/http.h"
#include "support/raw_host.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kPatienceMs = 30'000;
/// A PNG whose header says that it is 900,000 pixels wide and high.
constexpr const char* kHugePng =
    "iVBORw0KGgoAAAANSUhEUgANu6AADbugCAYAAADQvZGPAAAACUlEQVR42mMAAAABAAGxDbaTAAAAAElFTkSuQmCC";
constexpr std::string_view kNoPicture = "no picture";
/// Where a PNG is cut short, in bytes past the start of its first chunk of pixels.
constexpr std::size_t kIntoThePixels = 16;

std::string asString(ByteView file) {
    return std::string(asText(file));
}

/// A web server's whole answer of text that says it is a picture.
std::string answerOf(std::string_view content) {
    return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
           std::to_string(content.size()) + "\r\nConnection: close\r\n\r\n" + std::string(content);
}

/// A web server on 127.0.0.1 that serves a file of each kind that a far host may send: a picture,
/// one too large to be given memory, one that is no picture at all, and one cut short.
class PictureFetchTest : public testing::Test {
protected:
    PictureFetchTest() {
        Bytes cut = encodePng(Bitmap(64, 64, 0xff336699));
        cut.resize(asText(cut).find("IDAT") + kIntoThePixels);
        const std::map<std::string, std::string> files = {
            {"/good", asString(encodePng(Bitmap(3, 2)))},
            {"/huge", asString(*decodeBase64(kHugePng))},
            {"/text", std::string(kNoPicture)},
            {"/cut", asString(cut)}};
        for (const auto& [path, file] : files) {
            server_.Get(path, [content = file](auto&, auto& response) {
                response.set_content(content, "image/png");
            });
        }
        server_.set_keep_alive_max_count(1);
        origin = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
        perRun<Log>().report = [this](std::string_view line) { reports.emplace_back(line); };
    }

    ~PictureFetchTest() override {
        server_.stop();
        listener_.join();
    }

    /// Asks for the picture at each address, and waits until every answer has come.
    void fetch(const std::vector<std::string>& urls) {
        for (const std::string& url : urls) {
            fetchPicture(url, {}, {&run, [this](const std::shared_ptr<Bitmap>& picture) {
                                       pictures.push_back(picture ? std::to_string(picture->width())
                                                                  : "none");
                                   }});
        }
        scheduler().advanceTo(scheduler().now());
        http().settle(kPatienceMs);
    }

    const platform::Run run;
    std::string origin;
    std::vector<std::string> reports;
    /// The width of each picture called back, or "none".
    std::vector<std::string> pictures;

private:
    httplib::Server server_;
    std::thread listener_;
};

TEST_F(PictureFetchTest, TheLoopHandsEveryAnswerOverAndTheWorkersReadItHeaderAndAll) {
    fetch({origin + "/huge", origin + "/text", origin + "/cut", origin + "/good"});
    ASSERT_FALSE(http().busy());

    // Every answer has come, and the loop knows nothing of any: it has only handed them over.
    EXPECT_THAT(pictures, IsEmpty()) << "a file was read on the loop";
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(pictureDecoder().busy());

    pictureDecoder().settle();
    EXPECT_THAT(pictures, UnorderedElementsAre("none", "none", "none", "3"));
    EXPECT_THAT(reports,
                UnorderedElementsAre("A picture from " + origin +
                                         " is 900000 by 900000 pixels, more than a "
                                         "picture may have",
                                     "A picture from " + origin + " is neither a PNG nor a JPEG",
                                     "A picture from " + origin +
                                         " could not be decoded: it is damaged, or "
                                         "takes more memory to decode than a picture may"));
}

TEST_F(PictureFetchTest, ARefusalIsSaidOnceForEachHostAndReason) {
    const support::RawHost far(answerOf(kNoPicture));
    for (int page = 0; page < 2; ++page) {
        fetch({origin + "/huge?" + std::to_string(page), origin + "/text?" + std::to_string(page),
               origin + "/cut?" + std::to_string(page), far.origin() + "/" + std::to_string(page),
               far.origin() + "/other" + std::to_string(page)});
        pictureDecoder().settle();
    }

    EXPECT_EQ(pictures, std::vector<std::string>(10, "none"));
    EXPECT_THAT(reports, UnorderedElementsAre(HasSubstr(origin + " is 900000 by 900000"),
                                              HasSubstr(origin + " is neither"),
                                              HasSubstr(origin + " could not be decoded"),
                                              HasSubstr(far.origin() + " is neither")));
}

TEST_F(PictureFetchTest, PastTheirBoundTheHostsAndReasonsOfRefusalsGoUnsaid) {
    const std::string answer = answerOf(kNoPicture);
    std::vector<std::unique_ptr<support::RawHost>> hosts;
    std::vector<std::string> urls;
    while (hosts.size() < kMostRefusalsSaid + 2) {
        urls.push_back(hosts.emplace_back(std::make_unique<support::RawHost>(answer))->origin());
    }
    fetch(urls);
    pictureDecoder().settle();
    fetch(urls);
    pictureDecoder().settle();

    EXPECT_EQ(pictures, std::vector<std::string>(2 * urls.size(), "none"));
    ASSERT_EQ(reports.size(), kMostRefusalsSaid + 1);
    const auto refusals = std::ranges::count_if(reports, [](const std::string& line) {
        return line.ends_with(" is neither a PNG nor a JPEG");
    });
    EXPECT_EQ(static_cast<std::size_t>(refusals), kMostRefusalsSaid);
    EXPECT_THAT(reports.back(), HasSubstr("the rest go unsaid"));
}

}  // namespace
}  // namespace platform
