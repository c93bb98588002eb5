#pragma once

#include "geotable.h"
#include "hitstore.h"
#include "logostore.h"
#include "rateengine.h"
#include "serviceoptions.h"
#include "versionfile.h"

#include <memory>
#include <string>

namespace httplib {
class ContentReader;
class Server;
struct Request;
struct Response;
} // namespace httplib

// The HTTP side of the service: routes, limits, time-outs and the request log.
class QuarvelServer
{
public:
    static constexpr std::size_t maxBodyBytes = 64 * 1024;
    static constexpr std::size_t maxHitBytes = 8192;
    static constexpr int readTimeoutSeconds = 5;

    // Loads every data file; throws std::runtime_error naming the first fault.
    explicit QuarvelServer(const ServiceOptions &options);
    ~QuarvelServer();
    QuarvelServer(const QuarvelServer &) = delete;
    QuarvelServer &operator=(const QuarvelServer &) = delete;

    // Binds the listening socket; returns the port, or -1 when the address cannot be bound.
    int bind();
    // Serves until stop(); false when listening failed.
    bool listen();
    // Safe from any thread; in-flight requests finish first.
    void stop();

private:
    void installRoutes();
    void versionFile(const httplib::Request &req, httplib::Response &res);
    void geoip(const httplib::Request &req, httplib::Response &res);
    void mortgageRates(const httplib::Request &req, const std::string &body,
                       httplib::Response &res);
    void logo(const httplib::Request &req, httplib::Response &res);
    void collect(const httplib::Request &req, const std::string &body, httplib::Response &res);
    // Reads the whole body up to maxBodyBytes; false with the error reply already set.
    static bool readBody(const httplib::ContentReader &reader, std::string &body,
                         httplib::Response &res);

    ServiceOptions m_options;
    VersionFile m_version;
    GeoTable m_geo;
    LogoStore m_logos;
    RateEngine m_rates;
    std::unique_ptr<HitStore> m_hits;
    std::unique_ptr<httplib::Server> m_server;
    int m_listenSocket = -1;
};
