#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dev_portal/call.h"
#include "dev_portal/failures.h"

namespace dev_portal {

/// Sample players. All of them have the same password; data/samples.json has the rest.
inline constexpr std::string_view kPlayer = "Mira";
inline constexpr std::string_view kCyrillicPlayer = "Оксана";
inline constexpr std::string_view kPassword = "petri-dish";
/// The identifier of the sample set, level, avatar and challenge.
inline constexpr std::string_view kSampleId = "1";

/// A stand-in for the portal network on loopback: the two remoting services, the configuration
/// documents, the engine manifest, the catalogue, pictures and a sign-in page. It serves from its
/// own threads for as long as it lives, needs no `Run`, and remembers nothing afterwards.
///
/// A *target* below is a remote method's name, such as "submitScore", or the path of a document
/// without its query, such as "/api/xml/sites.xml".
class DevPortal {
public:
    /// PEM files, for a portal that speaks https.
    struct Certificate {
        std::filesystem::path certificate;
        std::filesystem::path key;
    };

    /// Listens on that port, or on a free one. Throws `FatalError` when it cannot.
    explicit DevPortal(int port = 0);
    /// The same over https, with that certificate; every address it gives begins "https://".
    DevPortal(int port, const Certificate& certificate);
    ~DevPortal();

    /// "http://127.0.0.1:" (or "https://127.0.0.1:") and the port.
    std::string origin() const;
    std::string gatewayUrl() const;

    /// The settings that point a game at this portal, for `changeSettings().parse`.
    std::string settingsJson() const;
    /// Writes those as settings.json into the folder, and beside it the folder overlay/ that
    /// switches leader boards, medals and the top panel on.
    void writeSetup(const std::filesystem::path& folder) const;

    /// Makes the target fail, the next `times` requests or until `heal`.
    void fail(std::string_view target, Failure failure, int times = kAlways);
    /// Makes that share (0 to 1) of all requests fail, each in a way that the seed chooses.
    void failAtRandom(std::uint64_t seed, double share);
    /// Ends every failure.
    void heal();
    /// Adds a document, or replaces one.
    void serve(std::string_view path, std::string content);
    /// Sends whoever asks for the path on to another address.
    void redirect(std::string_view path, std::string address);

    /// The remote calls received so far, oldest first: all of them, or those of one method.
    std::vector<Call> calls(std::string_view method = {}) const;
    /// Path and query of every other request.
    std::vector<std::string> requests() const;

    /// A session of that sample player, as the hosting page would hold one.
    std::string openSession(std::string_view nickname);
    /// What the sign-in page does: that player has signed in for that client hash.
    void bindHash(std::string_view hash, std::string_view nickname);
    /// Lets every session expire.
    void endSessions();

private:
    class Server;
    std::unique_ptr<Server> server_;
};

}  // namespace dev_portal
