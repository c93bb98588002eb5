// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quarvelserver.h"

#include "accesslog.h"
#include "errortexts.h"
#include "form.h"
#include "hitstore.h"
#include "hitvalidator.h"
#include "pghitstore.h"

#include <boost/asio/ip/address.hpp>

#include <chrono>

namespace {

const char *const jsonType = "application/json";
constexpr auto keeperPeriod = std::chrono::seconds(60);

// Only status, type and body are set, so callers that need headers such as Allow add them
// themselves.
void sendError(HttpReply &reply, int status, std::string_view message)
{
    reply.status = status;
    reply.contentType = jsonType;
    reply.body = ErrorText::reply(message);
}

// Absent is accepted (a bare POST); anything but a form is refused.
bool isFormOrAbsent(const HttpRequest &request)
{
    const std::string *header = request.header("Content-Type");
    if (!header)
        return true;
    const std::string_view type = *header;
    const std::string_view form = "application/x-www-form-urlencoded";
    // The media type is compared case-insensitively; it may end there or be followed by ';' or a
    // space for parameters, so "Application/X-WWW-Form-Urlencoded; charset=UTF-8" passes while
    // "application/x-www-form-urlencodedx" does not.
    if (type.size() < form.size())
        return false;
    for (std::size_t k = 0; k < form.size(); ++k) {
        const char c = type[k];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != form[k])
            return false;
    }
    return type.size() == form.size() || type[form.size()] == ';' || type[form.size()] == ' ';
}

bool isLoopback(const std::string &address)
{
    // A textual test: any 127.x address, the IPv6 loopback, and loopback written as an IPv4-mapped
    // IPv6 address.
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

std::string_view trimmed(std::string_view s)
{
    // Spaces and tabs are cut from both ends; a value made only of them becomes empty.
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

struct QuarvelServer::Route
{
    // ExactOrWithoutSlash also accepts the path without its last character, so "/mortgage-rates"
    // and "/mortgage-rates/" both match; Prefix accepts the bare prefix too.
    enum Match { Exact, ExactOrWithoutSlash, Prefix };

    std::string_view path;
    Match match;
    bool post; // POST only; otherwise GET and HEAD
    std::size_t bodyLimit;
    void (QuarvelServer::*answer)(const HttpRequest &, HttpReply &);

    bool matches(std::string_view requested) const
    {
        switch (match) {
        case Exact:
            return requested == path;
        case ExactOrWithoutSlash:
            return requested == path || requested == path.substr(0, path.size() - 1);
        case Prefix:
            return requested.substr(0, path.size()) == path;
        }
        return false;
    }
};

const QuarvelServer::Route *QuarvelServer::route(std::string_view path)
{
    // The first route that matches wins.
    static const Route routes[] = {
        {"/downloads/dversion.txt", Route::Exact, false, maxBodyBytes, &QuarvelServer::versionFile},
        {"/geoip.php", Route::Exact, false, maxBodyBytes, &QuarvelServer::geoip},
        {"/mortgage-rates/", Route::ExactOrWithoutSlash, true, maxBodyBytes, &QuarvelServer::mortgageRates},
        {"/system/img/inst/", Route::Prefix, false, maxBodyBytes, &QuarvelServer::logo},
        {"/collect", Route::Exact, true, maxHitBytes, &QuarvelServer::collect},
        {"/healthz", Route::Exact, false, maxBodyBytes, &QuarvelServer::health},
    };
    for (const Route &r : routes) {
        if (r.matches(path))
            return &r;
    }
    return nullptr;
}

// Paths with no route still get the general body limit, so an unknown path is read with the same
// bound as most routes.
std::size_t QuarvelServer::bodyLimit(std::string_view path)
{
    const Route *r = route(path);
    return r ? r->bodyLimit : maxBodyBytes;
}

// Every data file is loaded here, and a missing or broken one throws out of the constructor, so
// the server never starts with partial data.
QuarvelServer::QuarvelServer(const ServiceOptions &options)
    : m_options(options)
    , m_version(VersionFile::load(options.dataDir + "/dversion.txt"))
    , m_geo(GeoTable::load(options.dataDir + "/geoip.csv", options.defaultPostal))
    , m_logos(LogoStore::load(options.dataDir + "/logos"))
    , m_rates(RateSheet::load(options.dataDir + "/rates.json"),
              ZipStateTable::load(options.dataDir + "/zip-states.csv"))
    , m_hitLimiter(options.hitsPerSecond, options.hitsBurst)
{
    // A lender whose logo is missing stops the start rather than serving offers with broken
    // images.
    for (const RateLender &lender : m_rates.sheet().lenders()) {
        if (!lender.logo.empty() && !m_logos.find(lender.logo))
            throw std::runtime_error(options.dataDir + "/rates.json: the logo " + lender.logo + " of "
                                     + lender.name + " is not in the logos folder");
    }
    HitWriter::Settings writing;
    writing.maxDays = options.hitsMaxDays;
    // The cast comes before the shift so large limits do not overflow an int; 100 MB becomes
    // 104857600 bytes.
    writing.maxBytes = static_cast<std::int64_t>(options.hitsMaxMb) << 20;
    m_hitWriter = std::make_unique<HitWriter>(
        [location = options.hitsFile]() -> std::unique_ptr<HitStorage> {
            if (PgHitStore::isConnection(location))
                return std::make_unique<PgHitStore>(location);
            return std::make_unique<HitStore>(location);
        },
        writing);

    HttpLimits limits;
    limits.requestTimeout = std::chrono::seconds(options.requestTimeoutSeconds);
    limits.maxConnections = static_cast<std::size_t>(options.maxConnections);
    // admit is given to the HTTP server separately from handle, and handle repeats it, so a null
    // route never reaches the dispatch below.
    m_http = std::make_unique<HttpServer>(
        limits, &QuarvelServer::bodyLimit,
        [this](const HttpRequest &request, HttpReply &reply) { handle(request, reply); },
        [this](const HttpRequest &request, HttpReply &reply) { return admit(request, reply); });
    // Started last, once every member it reads exists.
    m_keeper = std::thread([this] { keepHits(); });
}

QuarvelServer::~QuarvelServer()
{
    // The hit writer finishes first; the keeper is stopped afterwards and logs its counts one last
    // time.
    m_hitWriter.reset();
    {
        std::lock_guard<std::mutex> lock(m_keeperMutex);
        // Set under the mutex so the waiting predicate cannot miss it between its check and its
        // wait.
        m_keeperStop = true;
    }
    m_keeperWake.notify_all();
    m_keeper.join();
}

int QuarvelServer::bind(std::string &error)
{
    return m_http->bind(m_options.bind, m_options.port, error);
}

void QuarvelServer::run()
{
    m_http->run(m_options.threads);
}

void QuarvelServer::stop()
{
    m_http->stop();
}

void QuarvelServer::handle(const HttpRequest &request, HttpReply &reply)
{
    if (!admit(request, reply))
        return;
    const Route *r = route(request.path);
    // A hit route answers an oversized body with 400 to match the collection protocol, any other
    // route with 413.
    if (request.bodyTooLarge) {
        // A hit over the collection protocol's own limit is an invalid hit, as it always was.
        if (r->bodyLimit == maxHitBytes)
            sendError(reply, 400, ErrorText::hitTooLarge(maxHitBytes));
        else
            sendError(reply, 413, ErrorText::bodyTooLarge(r->bodyLimit));
        return;
    }
    (this->*(r->answer))(request, reply);
}

bool QuarvelServer::admit(const HttpRequest &request, HttpReply &reply) const
{
    const Route *r = route(request.path);
    if (!r) {
        sendError(reply, 404, ErrorText::notFound);
        return false;
    }
    const bool methodFits =
        r->post ? request.method == "POST" : request.method == "GET" || request.method == "HEAD";
    if (!methodFits) {
        const char *allowed = r->post ? "POST" : "GET, HEAD";
        reply.headers.emplace_back("Allow", allowed);
        reply.close = true;
        sendError(reply, 405, ErrorText::useMethods(allowed));
        return false;
    }
    if (request.method == "POST" && !request.header("Content-Length")
        && !request.header("Transfer-Encoding")) {
        reply.close = true;
        sendError(reply, 411, ErrorText::lengthRequired);
        return false;
    }
    return true;
}

void QuarvelServer::versionFile(const HttpRequest &, HttpReply &reply)
{
    reply.contentType = jsonType;
    reply.body = m_version.body();
}

std::string QuarvelServer::clientAddress(const HttpRequest &request) const
{
    // X-Forwarded-For counts only when the option is on and the peer is loopback, i.e. a local
    // proxy.
    if (!m_options.trustForwarded || !isLoopback(request.remoteAddress))
        return request.remoteAddress;
    const auto lines = request.headerValues("X-Forwarded-For");
    if (lines.empty())
        return request.remoteAddress;
    // One list over all its lines; the last entry is the one the proxy added.
    const std::string_view last = lines.back();
    const std::size_t comma = last.rfind(',');
    return std::string(trimmed(comma == std::string_view::npos ? last : last.substr(comma + 1)));
}

// The rate limiter's key: IPv4 as is, IPv4-mapped IPv6 as its IPv4 form, other IPv6 cut to its
// /64, since one host may own a whole /64.
std::string QuarvelServer::hitClient(const HttpRequest &request)
{
    namespace ip = boost::asio::ip;
    boost::system::error_code ec;
    ip::address address = ip::make_address(clientAddress(request), ec);
    if (ec) {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
        // The log is throttled to once a minute across threads; zero means never logged, and only
        // the thread that wins the exchange writes it.
        std::int64_t last = m_notAddressLogged.load();
        if ((last == 0 || now - last >= 60) && m_notAddressLogged.compare_exchange_strong(last, now))
            AccessLog::error("forwarded-not-an-address", {{"peer", request.remoteAddress}});
        // The peer itself is used next, and if even that does not parse, its raw text.
        address = ip::make_address(request.remoteAddress, ec);
        if (ec)
            return request.remoteAddress;
    }
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return address.to_v6().to_v4().to_string();
    if (address.is_v4())
        return address.to_string();
    ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    // The interface half is zeroed: "2001:db8:1:2:3:4:5:6" becomes "2001:db8:1:2::/64".
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return ip::address_v6(bytes).to_string() + "/64";
}

void QuarvelServer::geoip(const HttpRequest &request, HttpReply &reply)
{
    std::string postal;
    switch (m_geo.place(clientAddress(request), postal)) {
    case GeoTable::Placement::Found:
    // A private address is answered too, with the postal code the table filled in.
    case GeoTable::Placement::Private:
        reply.contentType = jsonType;
        reply.body = nlohmann::json{{"postalCode", postal}}.dump();
        return;
    case GeoTable::Placement::Unknown:
    case GeoTable::Placement::Invalid:
        sendError(reply, 404, ErrorText::unplaced);
        return;
    }
}

void QuarvelServer::mortgageRates(const HttpRequest &request, HttpReply &reply)
{
    if (!isFormOrAbsent(request)) {
        sendError(reply, 415, ErrorText::notAForm);
        return;
    }
    reply.contentType = jsonType;
    reply.body = m_rates.respond(request.body);
}

void QuarvelServer::logo(const HttpRequest &request, HttpReply &reply)
{
    // The logo name is the path after the route's prefix; an empty name fails validation and gets
    // 404.
    const std::string_view name = std::string_view(request.path).substr(route(request.path)->path.size());
    const std::string *image = LogoStore::isValidName(name) ? m_logos.find(name) : nullptr;
    if (!image) {
        sendError(reply, 404, ErrorText::noSuchLogo);
        return;
    }
    // Logos do not change while the service runs, so clients may cache them for a day.
    reply.headers.emplace_back("Cache-Control", "public, max-age=86400");
    reply.contentType = "image/png";
    reply.body = *image;
}

void QuarvelServer::collect(const HttpRequest &request, HttpReply &reply)
{
    // The limiter runs before any parsing, so a flooding client costs no validation work; refusals
    // are only counted and reported by the keeper.
    if (!m_hitLimiter.allow(hitClient(request))) {
        ++m_limitedHits;
        sendError(reply, 429, ErrorText::tooManyHits);
        return;
    }
    if (!isFormOrAbsent(request)) {
        sendError(reply, 415, ErrorText::notAForm);
        return;
    }
    const Form hit = Form::parse(request.body);
    const std::string problem = HitValidator::validate(hit);
    if (!problem.empty()) {
        sendError(reply, 400, problem);
        return;
    }
    // Validation passing is what lets tid be dereferenced here.
    if (*hit.value("tid") != m_options.trackingId) {
        // Someone else's property: acknowledged, not kept.
        ++m_foreignHits;
        // A 204 with no body, so the sender sees success and does not resend.
        reply.status = 204;
        return;
    }
    const std::string *header = request.header("User-Agent");
    std::string userAgent = header ? *header : std::string();
    // A user agent over 512 bytes or not valid UTF-8 is stored as absent rather than cut.
    if (userAgent.size() > 512 || !Form::isValidUtf8(userAgent))
        userAgent.clear();
    // Handed to the writer thread; the reply waits for the hit to be stored, the thread does not.
    reply.later = [this, hit = StoredHit{AccessLog::timestamp(), std::move(userAgent), hit.fields()}](
                      std::function<void(HttpReply)> send) mutable {
        // A stored hit gets a text/plain reply without a body; a hit that could not be stored gets
        // 503.
        auto answer = [send](bool stored) {
            HttpReply reply;
            if (stored)
                reply.contentType = "text/plain";
            else
                sendError(reply, 503, ErrorText::hitStoreDown);
            send(std::move(reply));
        };
        // A hit the writer does not queue is answered at once with 503.
        if (m_hitWriter->submit(std::move(hit), answer) != HitWriter::Admission::Queued)
            answer(false);
    };
}

void QuarvelServer::health(const HttpRequest &, HttpReply &reply)
{
    // Serving, since this runs; the store is asked on its writer's thread.
    reply.later = [this](std::function<void(HttpReply)> send) {
        // The callback runs once the writer has asked its store, so a store that is down shows as
        // 503 here.
        m_hitWriter->check([send](bool answers) {
            HttpReply reply;
            // Health must be fresh on every probe, never served from a cache.
            reply.headers.emplace_back("Cache-Control", "no-store");
            if (answers) {
                reply.contentType = jsonType;
                reply.body = R"({"status":"ok"})";
            } else {
                sendError(reply, 503, ErrorText::hitStoreDown);
            }
            send(std::move(reply));
        });
    };
}

void QuarvelServer::keepHits()
{
    // The lock is released while logging, so stopping never waits on the log; after the stop one
    // more report keeps the last period's counts.
    std::unique_lock<std::mutex> lock(m_keeperMutex);
    while (!m_keeperStop) {
        lock.unlock();
        logRefusedHits();
        lock.lock();
        m_keeperWake.wait_for(lock, keeperPeriod, [this] { return m_keeperStop; });
    }
    logRefusedHits();
}

void QuarvelServer::logRefusedHits()
{
    // exchange reads and resets in one step, so hits counted meanwhile go into the next report
    // rather than being lost.
    const std::uint64_t foreign = m_foreignHits.exchange(0);
    const std::uint64_t limited = m_limitedHits.exchange(0);
    if (foreign || limited)
        AccessLog::info("hits-refused", {{"otherTrackingId", foreign}, {"rateLimited", limited}});
}
