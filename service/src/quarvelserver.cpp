#include "quarvelserver.h"

#include "accesslog.h"
#include "form.h"
#include "hitvalidator.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>
#include <sys/socket.h>

#include <httplib.h>

namespace {

const char *const jsonType = "application/json";

thread_local std::chrono::steady_clock::time_point t_started;
thread_local bool t_timing = false;

void sendError(httplib::Response &res, int status, const std::string &message)
{
    res.status = status;
    res.set_content(RateEngine::errorReply(message), jsonType);
}

// Absent is accepted (a bare POST); anything but a form is refused.
bool isFormOrAbsent(const httplib::Request &req)
{
    if (!req.has_header("Content-Type"))
        return true;
    std::string type = req.get_header_value("Content-Type");
    for (char &c : type)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string form = "application/x-www-form-urlencoded";
    return type.compare(0, form.size(), form) == 0
        && (type.size() == form.size() || type[form.size()] == ';' || type[form.size()] == ' ');
}

bool isLoopback(const std::string &address)
{
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

std::string reason(int status)
{
    switch (status) {
    case 400:
        return "bad request";
    case 404:
        return "not found";
    case 408:
        return "the request took too long to arrive";
    case 413:
        return "the request body is larger than 64 KiB";
    case 414:
        return "the request line is too long";
    case 416:
        return "range not satisfiable";
    default:
        return status >= 500 ? "internal error" : "the request was refused";
    }
}

const char *allowedMethods(const std::string &path)
{
    if (path == "/downloads/dversion.txt" || path == "/geoip.php"
        || path.rfind("/system/img/inst/", 0) == 0)
        return "GET, HEAD";
    if (path == "/mortgage-rates/" || path == "/mortgage-rates" || path == "/collect")
        return "POST";
    return nullptr;
}

} // namespace

QuarvelServer::QuarvelServer(const ServiceOptions &options)
    : m_options(options)
    , m_version(VersionFile::load(options.dataDir + "/dversion.txt"))
    , m_geo(GeoTable::load(options.dataDir + "/geoip.csv", options.defaultPostal))
    , m_logos(LogoStore::load(options.dataDir + "/logos"))
    , m_rates(RateSheet::load(options.dataDir + "/rates.json"),
              ZipStateTable::load(options.dataDir + "/zip-states.csv"))
{
    for (const RateLender &lender : m_rates.sheet().lenders()) {
        if (!lender.logo.empty() && !m_logos.find(lender.logo))
            throw std::runtime_error(options.dataDir + "/rates.json: the logo " + lender.logo
                                     + " of " + lender.name + " is not in the logos folder");
    }
    m_hits = std::make_unique<HitStore>(options.hitsFile);

    m_server = std::make_unique<httplib::Server>();
    const int threads = options.threads;
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    m_server->set_payload_max_length(maxBodyBytes);
    m_server->set_read_timeout(readTimeoutSeconds, 0);
    m_server->set_write_timeout(readTimeoutSeconds, 0);
    m_server->set_keep_alive_timeout(readTimeoutSeconds);
    m_server->set_keep_alive_max_count(1000);
    m_server->set_tcp_nodelay(true);
    // Only SO_REUSEADDR: a second instance on the same port must fail, not share it.
    m_server->set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_listenSocket = sock;
    });
    installRoutes();
}

QuarvelServer::~QuarvelServer() = default;

int QuarvelServer::bind()
{
    const int port = m_options.port == 0
        ? m_server->bind_to_any_port(m_options.bind)
        : (m_server->bind_to_port(m_options.bind, m_options.port) ? m_options.port : -1);
    // The library listens with a backlog of 5: a burst of new connections overflows it and
    // the client's retransmission adds 200 ms or more. Listening again only raises the backlog.
    if (port > 0 && m_listenSocket >= 0)
        ::listen(m_listenSocket, SOMAXCONN);
    return port;
}

bool QuarvelServer::listen()
{
    return m_server->listen_after_bind();
}

void QuarvelServer::stop()
{
    m_server->stop();
}

void QuarvelServer::installRoutes()
{
    httplib::Server &s = *m_server;

    s.set_pre_routing_handler([](const httplib::Request &req, httplib::Response &res) {
        t_started = std::chrono::steady_clock::now();
        t_timing = true;
        const char *allowed = allowedMethods(req.path);
        const bool isGet = req.method == "GET" || req.method == "HEAD";
        if (allowed && (std::string(allowed) == "POST" ? req.method != "POST" : !isGet)) {
            res.set_header("Allow", allowed);
            // The body, if any, is left unread: the connection cannot be reused.
            res.set_header("Connection", "close");
            sendError(res, 405, std::string("use ") + allowed);
            return httplib::Server::HandlerResponse::Handled;
        }
        // Without a length the library would wait for the end of the stream until the read
        // time-out; a body must say how long it is.
        if (req.method == "POST" && !req.has_header("Content-Length")
            && !req.has_header("Transfer-Encoding")) {
            res.set_header("Connection", "close");
            sendError(res, 411, "a POST needs a Content-Length");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    s.set_logger([](const httplib::Request &req, const httplib::Response &res) {
        double ms = std::numeric_limits<double>::quiet_NaN();
        if (t_timing) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now()
                                                           - t_started)
                     .count();
            t_timing = false;
        }
        AccessLog::request(req.method, req.path, res.status, res.body.size(), ms);
    });

    s.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request &, httplib::Response &res) {
        if (!res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        res.set_content(RateEngine::errorReply(reason(res.status)), jsonType);
        return httplib::Server::HandlerResponse::Handled;
    }));

    s.set_exception_handler([](const httplib::Request &req, httplib::Response &res,
                               std::exception_ptr ep) {
        std::string what = "unknown exception";
        try {
            if (ep)
                std::rethrow_exception(ep);
        } catch (const std::exception &e) {
            what = e.what();
        } catch (...) {
        }
        AccessLog::error("handler-failed", { { "path", req.path }, { "what", what } });
        sendError(res, 500, "internal error");
    });

    s.Get("/downloads/dversion.txt", [this](const httplib::Request &req, httplib::Response &res) {
        versionFile(req, res);
    });
    s.Get("/geoip.php",
          [this](const httplib::Request &req, httplib::Response &res) { geoip(req, res); });
    // Bodies are read here rather than by the library, which would also decode every form into
    // parameters of its own (with '+' as a space) and cap forms at 8 KiB.
    s.Post("/mortgage-rates/?", [this](const httplib::Request &req, httplib::Response &res,
                                       const httplib::ContentReader &reader) {
        std::string body;
        if (readBody(reader, body, res))
            mortgageRates(req, body, res);
    });
    s.Get("/system/img/inst/(.*)",
          [this](const httplib::Request &req, httplib::Response &res) { logo(req, res); });
    s.Post("/collect", [this](const httplib::Request &req, httplib::Response &res,
                              const httplib::ContentReader &reader) {
        std::string body;
        if (readBody(reader, body, res))
            collect(req, body, res);
    });
}

void QuarvelServer::versionFile(const httplib::Request &, httplib::Response &res)
{
    res.set_content(m_version.body(), jsonType);
}

void QuarvelServer::geoip(const httplib::Request &req, httplib::Response &res)
{
    std::string address = req.remote_addr;
    std::string postal;
    if (m_options.trustForwarded && isLoopback(req.remote_addr)
        && req.has_header("X-Forwarded-For")) {
        // Only a proxy on this machine may speak for the requester: the last address it added.
        std::string forwarded = req.get_header_value("X-Forwarded-For");
        const std::size_t comma = forwarded.rfind(',');
        if (comma != std::string::npos)
            forwarded.erase(0, comma + 1);
        const std::size_t first = forwarded.find_first_not_of(" \t");
        const std::size_t last = forwarded.find_last_not_of(" \t");
        address = first == std::string::npos ? std::string()
                                              : forwarded.substr(first, last - first + 1);
    }
    switch (m_geo.place(address, postal)) {
    case GeoTable::Placement::Found:
    case GeoTable::Placement::Private:
        res.set_content(nlohmann::json{ { "postalCode", postal } }.dump(), jsonType);
        return;
    case GeoTable::Placement::Unknown:
    case GeoTable::Placement::Invalid:
        sendError(res, 404, "the requester's address cannot be placed");
        return;
    }
}

bool QuarvelServer::readBody(const httplib::ContentReader &reader, std::string &body,
                             httplib::Response &res)
{
    bool tooLarge = false;
    const bool complete = reader([&](const char *data, std::size_t length) {
        if (body.size() + length > maxBodyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (complete && !tooLarge)
        return true;
    // What is left of the body is unread: the connection cannot carry another request.
    res.set_header("Connection", "close");
    if (tooLarge || res.status == 413)
        sendError(res, 413, reason(413));
    else
        sendError(res, 408, reason(408));
    return false;
}

void QuarvelServer::mortgageRates(const httplib::Request &req, const std::string &body,
                                  httplib::Response &res)
{
    if (!isFormOrAbsent(req)) {
        sendError(res, 415, "the body must be application/x-www-form-urlencoded");
        return;
    }
    res.set_content(m_rates.respond(body), jsonType);
}

void QuarvelServer::logo(const httplib::Request &req, httplib::Response &res)
{
    const std::string name = req.matches.size() > 1 ? req.matches[1].str() : std::string();
    if (!LogoStore::isValidName(name)) {
        sendError(res, 404, "no such logo");
        return;
    }
    const std::string *image = m_logos.find(name);
    if (!image) {
        sendError(res, 404, "no such logo");
        return;
    }
    res.set_header("Cache-Control", "public, max-age=86400");
    res.set_content(*image, "image/png");
}

void QuarvelServer::collect(const httplib::Request &req, const std::string &body,
                            httplib::Response &res)
{
    if (!isFormOrAbsent(req)) {
        sendError(res, 415, "the body must be application/x-www-form-urlencoded");
        return;
    }
    if (body.size() > maxHitBytes) {
        sendError(res, 400, "a hit may not be larger than 8192 bytes");
        return;
    }
    const Form hit = Form::parse(body);
    const std::string problem = HitValidator::validate(hit);
    if (!problem.empty()) {
        sendError(res, 400, problem);
        return;
    }
    std::string userAgent = req.get_header_value("User-Agent");
    if (userAgent.size() > 512 || !Form::isValidUtf8(userAgent))
        userAgent.clear();
    std::string error;
    if (!m_hits->store(hit, userAgent, error)) {
        AccessLog::error("hit-not-stored", { { "reason", error } });
        sendError(res, 500, "the hit could not be stored");
        return;
    }
    res.set_content("", "text/plain");
}
