// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "httpserver.h"

#include "accesslog.h"
#include "errortexts.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/optional.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;
// A connection's objects name their loop's executor type rather than the type-erased default,
// which costs a few percent of the CPU per request in copies and indirect calls.
using LoopExecutor = net::io_context::executor_type;
using Socket = net::basic_stream_socket<tcp, LoopExecutor>;
using Stream = beast::basic_stream<tcp, LoopExecutor>;
using Timer = net::basic_waitable_timer<std::chrono::steady_clock,
                                        net::wait_traits<std::chrono::steady_clock>, LoopExecutor>;

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Header names and tokens are ASCII; std::tolower is a call per character.
bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

std::string_view trim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string_view view(beast::string_view s)
{
    return std::string_view(s.data(), s.size());
}

// Bytes a closing connection still reads and throws away, so the client sees the reply rather
// than a reset caused by the unread rest of its request.
constexpr std::size_t lingerBytes = 256 * 1024;
constexpr std::chrono::seconds lingerTime{2};
// Connections taken from the listen queue per wake-up of the acceptor.
constexpr int acceptBatch = 256;
// Bytes asked of the socket at most per read of a request.
constexpr std::size_t readBytes = 16 * 1024;
constexpr std::string_view continueLine = "HTTP/1.1 100 Continue\r\n\r\n";

} // namespace

const std::string *HttpRequest::header(std::string_view name) const
{
    for (const auto &[key, value] : headers) {
        if (equalsNoCase(key, name))
            return &value;
    }
    return nullptr;
}

std::vector<std::string_view> HttpRequest::headerValues(std::string_view name) const
{
    std::vector<std::string_view> out;
    for (const auto &[key, value] : headers) {
        if (equalsNoCase(key, name))
            out.emplace_back(value);
    }
    return out;
}

struct HttpServer::Impl
{
    class Session;

    HttpLimits limits;
    BodyLimit bodyLimit;
    Handler handler;
    Check check;
    // Before the I/O objects: sessions still queued in the context end when it does.
    std::atomic<std::size_t> open{0};
    std::atomic<bool> stopping{false};
    std::mutex sessionsMutex;
    std::set<Session *> sessions;
    // One event loop per thread, each run by its thread alone: a connection lives on one loop
    // from accept to close, so its handlers never wait for another thread to be scheduled.
    // The first loop also runs the stop. The other loops are declared first so they outlive
    // the first: their sessions and acceptors are ended with them, never after.
    std::vector<std::unique_ptr<net::io_context>> loops; // the other threads' loops
    // Every loop accepts its own connections, each through its own descriptor of the one
    // listening socket: a new connection starts on the loop that took it instead of
    // waiting for a turn of the first loop and then one of its own.
    struct LoopAcceptor
    {
        explicit LoopAcceptor(net::io_context &l)
            : loop(l)
            , socket(l)
            , pause(l)
        { }
        net::io_context &loop;
        tcp::acceptor socket;
        net::steady_timer pause;
    };
    std::vector<std::unique_ptr<LoopAcceptor>> loopAcceptors; // of the other loops, ended before them
    net::io_context ioc{1};
    net::strand<net::io_context::executor_type> control{net::make_strand(ioc)};
    tcp::acceptor acceptor{control};
    net::steady_timer acceptPause{control};
    net::steady_timer drainTimer{control};
    std::chrono::steady_clock::time_point drainDeadline;
    std::vector<net::executor_work_guard<net::io_context::executor_type>> keepRunning;
    void stopLoops()
    {
        keepRunning.clear();
        for (auto &loop : loops)
            loop->stop();
        ioc.stop();
    }

    Impl(HttpLimits l, BodyLimit b, Handler h, Check c)
        : limits(l)
        , bodyLimit(std::move(b))
        , handler(std::move(h))
        , check(std::move(c))
    { }

    template<typename Acceptor>
    void accept(Acceptor &listener, net::steady_timer &pause, net::io_context &loop);
    template<typename Acceptor>
    void shed(Acceptor &listener);
    // Kept open for the moment when accept() finds no descriptor left.
    std::mutex spareMutex;
    int spareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ~Impl()
    {
        if (spareDescriptor >= 0)
            ::close(spareDescriptor);
    }
    void watchDrain();
};

class HttpServer::Impl::Session : public std::enable_shared_from_this<Session>
{
public:
    Session(Impl &server, Socket socket)
        : m_server(server)
        , m_stream(std::move(socket))
    {
        beast::error_code ec;
        const tcp::endpoint peer = m_stream.socket().remote_endpoint(ec);
        if (!ec)
            m_remote = peer.address().to_string();
        m_stream.socket().set_option(tcp::no_delay(true), ec);
        ++m_server.open;
        std::lock_guard<std::mutex> lock(m_server.sessionsMutex);
        m_server.sessions.insert(this);
    }

    ~Session()
    {
        {
            std::lock_guard<std::mutex> lock(m_server.sessionsMutex);
            m_server.sessions.erase(this);
        }
        --m_server.open;
    }

    void start()
    {
        net::dispatch(m_stream.get_executor(),
                      beast::bind_front_handler(&Session::awaitRequest, shared_from_this()));
    }

    // From stop(): a connection between requests closes now; one inside a request closes
    // after its reply.
    void shutDown()
    {
        net::post(m_stream.get_executor(), [self = shared_from_this()] {
            if (self->m_idle)
                self->m_stream.socket().close();
        });
    }

private:
    void awaitRequest()
    {
        if (m_server.stopping) {
            closeNow();
            return;
        }
        if (m_buffer.size() > 0) {
            readHeader(); // the next request arrived with the previous one
            return;
        }
        // The idle time-out runs until the first byte; the request's own deadline from there.
        m_idle = true;
        m_stream.expires_after(m_server.limits.idleTimeout);
        m_stream.async_read_some(m_buffer.prepare(4096),
                                 [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            self->m_idle = false;
            if (ec)
                return self->closeNow();
            self->m_buffer.commit(n);
            self->readHeader();
        });
    }

    void readHeader()
    {
        m_parser.emplace();
        // The header is counted here, exactly; the parser's own limit is only a backstop (it
        // lets the request line and the fields each take the whole of it).
        m_parser->header_limit(static_cast<std::uint32_t>(2 * m_server.limits.headerBytes));
        // The route's limit applies once the header is read. (Not none: this parser compares
        // a Content-Length against an empty limit as larger.)
        m_parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        m_request = HttpRequest();
        m_request.remoteAddress = m_remote;
        m_headerBytes = 0;
        m_lastHeaderChar = 0;
        m_folded = false;
        m_stream.expires_after(m_server.limits.requestTimeout);
        startDeadline();
        parse();
    }

    // The whole-request deadline on a timer of this connection's own: the stream's time-out
    // is renewed by every read, and a request must not outlive its deadline however it trickles.
    void startDeadline()
    {
        m_reading = true;
        const unsigned request = ++m_requestNumber;
        m_deadline.expires_after(m_server.limits.requestTimeout);
        m_deadline.async_wait([self = shared_from_this(), request](beast::error_code ec) {
            if (!ec && self->m_reading && request == self->m_requestNumber)
                self->closeNow();
        });
    }

    void stopDeadline()
    {
        m_reading = false;
        m_deadline.cancel();
    }

    // Feeds the parser what is buffered, then reads more. What a request can make this
    // connection hold is bounded: its header, one chunk-size line or the trailer, one read.
    void parse()
    {
        while (m_buffer.size() > 0 && !m_parser->is_done()) {
            beast::error_code ec;
            const bool hadHeader = m_parser->is_header_done();
            const std::size_t used = m_parser->put(m_buffer.data(), ec);
            if (!hadHeader) {
                // The request line may be taken before the fields: the header is counted and
                // looked at across takes.
                const std::string_view taken(static_cast<const char *>(m_buffer.data().data()), used);
                m_headerBytes += used;
                m_folded = m_folded || hasFoldedLine(m_lastHeaderChar, taken);
                if (used > 0)
                    m_lastHeaderChar = taken.back();
            }
            if (!hadHeader && m_parser->is_header_done()) {
                m_buffer.consume(used);
                if (m_headerBytes > m_server.limits.headerBytes)
                    return refuse(431, ErrorText::headerTooLarge(m_server.limits.headerBytes));
                if (m_folded)
                    return refuse(400, ErrorText::folded);
                if (!onHeader())
                    return;
                continue;
            }
            m_buffer.consume(used);
            if (ec == http::error::need_more)
                break;
            if (ec)
                return onParseError(ec);
            if (used == 0)
                break;
        }
        if (m_parser->is_done()) {
            m_request.body = std::move(m_parser->get().body());
            return respond();
        }
        if (!m_parser->is_header_done()) {
            if (m_headerBytes + m_buffer.size() > m_server.limits.headerBytes)
                return refuse(431, ErrorText::headerTooLarge(m_server.limits.headerBytes));
        } else {
            const std::string problem = pendingChunkProblem();
            if (!problem.empty())
                return refuse(400, problem);
        }
        readMore();
    }

    void readMore()
    {
        // What room the buffer has (at least 512 bytes, at most one read): a slow request does
        // not make every connection hold a full read's worth.
        m_stream.async_read_some(m_buffer.prepare(beast::read_size(m_buffer, readBytes)),
                                 [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            if (ec)
                return self->closeNow(); // the end of the stream, a reset or the deadline
            self->m_buffer.commit(n);
            self->parse();
        });
    }

    // A line folded onto the next (obs-fold) would let a proxy and this service read
    // different fields.
    static bool hasFoldedLine(char before, std::string_view header)
    {
        if (before == '\n' && !header.empty() && (header[0] == ' ' || header[0] == '\t'))
            return true;
        for (std::size_t at = header.find('\n'); at != std::string_view::npos;
             at = header.find('\n', at + 1)) {
            if (at + 1 < header.size() && (header[at + 1] == ' ' || header[at + 1] == '\t'))
                return true;
        }
        return false;
    }

    // What is left unparsed in a chunked body is a chunk-size line not yet ended or, after
    // the last chunk's line, its trailer: each is held up to its own limit.
    std::string pendingChunkProblem() const
    {
        const std::string_view pending(static_cast<const char *>(m_buffer.data().data()), m_buffer.size());
        const std::size_t start = pending.substr(0, 2) == "\r\n" ? 2 : 0;
        const std::size_t end = pending.find("\r\n", start);
        if (end == std::string_view::npos) {
            if (pending.size() - start > m_server.limits.chunkLineBytes)
                return ErrorText::chunkLineTooLong(m_server.limits.chunkLineBytes);
        } else if (pending.size() - end - 2 > m_server.limits.trailerBytes) {
            return ErrorText::trailerTooLarge(m_server.limits.trailerBytes);
        }
        return {};
    }

    void onParseError(const beast::error_code &ec)
    {
        if (ec == http::error::body_limit) {
            m_request.bodyTooLarge = true;
            return respond();
        }
        if (ec == http::error::header_limit)
            return refuse(431, ErrorText::headerTooLarge(m_server.limits.headerBytes));
        if (ec == http::error::bad_transfer_encoding)
            return refuse(400, ErrorText::transferEncoding);
        refuse(400, ErrorText::badRequest);
    }

    // The header is read: false when the request was answered or refused already, or waits
    // for its 100 Continue to be written.
    bool onHeader()
    {
        const auto &message = m_parser->get();
        m_request.method = std::string(view(message.method_string()));
        const std::string_view target = view(message.target());
        m_request.path = std::string(target.substr(0, target.find('?')));
        for (const auto &field : message)
            m_request.headers.emplace_back(std::string(view(field.name_string())),
                                           std::string(view(field.value())));

        // An HTTP/1.1 request names its host once; an HTTP/1.0 one may name none.
        const std::size_t hosts = m_request.headerValues("Host").size();
        if (hosts > 1 || (hosts == 0 && message.version() >= 11)) {
            refuse(400, ErrorText::noHost);
            return false;
        }
        // Strict framing: a second length, an encoding other than chunked or both framings
        // would let a proxy and this service see different requests.
        const auto lengths = m_request.headerValues("Content-Length");
        const auto encodings = m_request.headerValues("Transfer-Encoding");
        if (lengths.size() > 1) {
            refuse(400, ErrorText::twoLengths);
            return false;
        }
        if (!encodings.empty()) {
            if (encodings.size() > 1 || !equalsNoCase(trim(encodings.front()), "chunked")) {
                refuse(400, ErrorText::transferEncoding);
                return false;
            }
            if (!lengths.empty()) {
                refuse(400, ErrorText::lengthAndChunked);
                return false;
            }
        }

        const std::size_t limit = m_server.bodyLimit(m_request.path);
        const auto announced = m_parser->content_length();
        if (announced && *announced > limit) {
            m_request.bodyTooLarge = true;
            respond();
            return false;
        }
        m_parser->body_limit(limit);
        m_parser->eager(true);
        if (m_parser->is_done())
            return true;
        const std::string *expect = m_request.header("Expect");
        if (expect && message.version() == 11 && equalsNoCase(trim(*expect), "100-continue")) {
            HttpReply refusal;
            if (m_server.check && !m_server.check(m_request, refusal)) {
                stopDeadline();
                m_started = std::chrono::steady_clock::now();
                send(std::move(refusal), true);
                return false;
            }
            net::async_write(m_stream, net::buffer(continueLine.data(), continueLine.size()),
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec)
                    return self->closeNow();
                self->parse();
            });
            return false;
        }
        return true;
    }

    void respond()
    {
        stopDeadline();
        m_started = std::chrono::steady_clock::now();
        HttpReply reply;
        const std::string *encoding = m_request.header("Content-Encoding");
        if (encoding && !equalsNoCase(trim(*encoding), "identity")) {
            reply.status = 415;
            reply.contentType = "application/json";
            reply.body = ErrorText::reply(ErrorText::encoded);
        } else {
            try {
                m_server.handler(m_request, reply);
                if (reply.later) {
                    // Sent on this connection's loop whichever thread finishes it.
                    const auto later = std::move(reply.later);
                    later([self = shared_from_this()](HttpReply finished) {
                        net::post(self->m_stream.get_executor(),
                                  [self, finished = std::move(finished)]() mutable {
                            self->finish(std::move(finished));
                        });
                    });
                    return;
                }
            } catch (const std::exception &e) {
                AccessLog::error("handler-failed", {{"path", m_request.path}, {"what", e.what()}});
                reply = HttpReply();
                reply.status = 500;
                reply.contentType = "application/json";
                reply.body = ErrorText::reply(ErrorText::internal);
            }
        }
        finish(std::move(reply));
    }

    void finish(HttpReply reply)
    {
        ++m_served;
        const bool close = reply.close || m_request.bodyTooLarge || !m_parser->get().keep_alive()
                           || m_served >= m_server.limits.requestsPerConnection || m_server.stopping;
        send(std::move(reply), close);
    }

    // An error found before the request could be routed; the connection cannot be trusted to
    // carry another request.
    void refuse(int status, std::string_view message)
    {
        stopDeadline();
        m_started = std::chrono::steady_clock::now();
        if (m_parser && m_parser->is_header_done()) {
            const auto &message = m_parser->get();
            m_request.method = std::string(view(message.method_string()));
            const std::string_view target = view(message.target());
            m_request.path = std::string(target.substr(0, target.find('?')));
        }
        HttpReply reply;
        reply.status = status;
        reply.contentType = "application/json";
        reply.body = ErrorText::reply(message);
        send(std::move(reply), true);
    }

    // The status line and header are written by hand, in the form the library's serializer
    // gives a reply built from these fields: its generic buffer sequences cost several
    // microseconds per reply, a good part of a small request's CPU time.
    void send(HttpReply reply, bool close)
    {
        m_close = close;
        m_status = reply.status;
        m_bodyBytes = reply.body.size();
        m_head.clear();
        m_head += "HTTP/1.1 ";
        m_head += std::to_string(reply.status);
        m_head += ' ';
        m_head += view(http::obsolete_reason(static_cast<http::status>(reply.status)));
        m_head += "\r\n";
        if (!reply.contentType.empty())
            appendField("Content-Type", reply.contentType);
        for (const auto &[name, value] : reply.headers)
            appendField(name, value);
        if (close)
            appendField("Connection", "close");
        appendField("Content-Length", std::to_string(reply.body.size())); // a HEAD reply's too
        m_head += "\r\n";
        if (m_request.method == "HEAD")
            m_body.clear();
        else
            m_body = std::move(reply.body);
        m_stream.expires_after(m_server.limits.writeTimeout);
        const std::array<net::const_buffer, 2> buffers{net::buffer(m_head), net::buffer(m_body)};
        net::async_write(m_stream, buffers,
                         beast::bind_front_handler(&Session::onWritten, shared_from_this()));
    }

    void appendField(std::string_view name, std::string_view value)
    {
        m_head += name;
        m_head += ": ";
        m_head += value;
        m_head += "\r\n";
    }

    void onWritten(beast::error_code ec, std::size_t)
    {
        AccessLog::request(
            m_request.method, m_request.path, m_status, m_bodyBytes,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_started).count());
        m_body = std::string(); // an idle connection keeps no reply
        m_request = HttpRequest();
        if (ec)
            return closeNow();
        if (m_close)
            return linger();
        awaitRequest();
    }

    // Half-closes and reads what the client still sends for a short while, so the reply is
    // not lost to a reset.
    void linger()
    {
        beast::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        m_stream.expires_after(lingerTime);
        m_buffer.clear();
        readAndDiscard();
    }

    void readAndDiscard()
    {
        m_stream.async_read_some(m_buffer.prepare(16384),
                                 [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            self->m_discarded += n;
            if (ec || self->m_discarded > lingerBytes)
                return self->closeNow();
            self->readAndDiscard();
        });
    }

    void closeNow()
    {
        stopDeadline();
        beast::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        m_stream.socket().close(ignored);
    }

    Impl &m_server;
    Stream m_stream;
    Timer m_deadline{m_stream.get_executor()};
    unsigned m_requestNumber = 0;
    bool m_reading = false;        // a request's header or body is being read
    std::size_t m_headerBytes = 0; // of the request's header taken by the parser so far
    char m_lastHeaderChar = 0;
    bool m_folded = false;
    beast::flat_buffer m_buffer;
    boost::optional<http::request_parser<http::string_body>> m_parser;
    std::string m_head; // of the reply being sent
    std::string m_body;
    HttpRequest m_request;
    std::string m_remote;
    std::chrono::steady_clock::time_point m_started;
    std::size_t m_bodyBytes = 0;
    std::size_t m_discarded = 0;
    unsigned m_served = 0;
    int m_status = 0;
    bool m_close = false;
    std::atomic<bool> m_idle{false};
};

template<typename Acceptor>
void HttpServer::Impl::shed(Acceptor &listener)
{
    std::lock_guard<std::mutex> lock(spareMutex);
    if (spareDescriptor < 0)
        spareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC); // lost to a race before
    if (spareDescriptor < 0)
        return;
    ::close(spareDescriptor);
    const int taken = ::accept4(listener.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
    if (taken >= 0)
        ::close(taken);
    spareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

template<typename Acceptor>
void HttpServer::Impl::accept(Acceptor &listener, net::steady_timer &pause, net::io_context &loop)
{
    listener.async_wait(tcp::acceptor::wait_read, [this, &listener, &pause, &loop](beast::error_code ec) {
        // A stopping server takes nothing more, whichever of its descriptors is still open.
        if (!listener.is_open() || stopping.load())
            return;
        // Every connection waiting in the kernel's queue is taken per wake-up (up to a bound):
        // taken one per turn of this loop, a burst of new connections waits seconds behind
        // the requests of the open ones.
        for (int k = 0; !ec && k < acceptBatch; ++k) {
            Socket socket(loop.get_executor());
            {
                // Under the spare's lock: a descriptor freed to shed a connection is not taken
                // by another loop's accept meanwhile.
                std::lock_guard<std::mutex> lock(spareMutex);
                listener.accept(socket, ec); // another loop may have taken it: would_block
            }
            if (ec == net::error::would_block || ec == net::error::try_again) {
                ec = {};
                break;
            }
            if (ec == net::error::connection_aborted) {
                ec = {}; // gone before it was taken
                continue;
            }
            if (ec)
                break;
            if (open.load() >= limits.maxConnections) {
                beast::error_code ignored;
                socket.close(ignored); // over the cap: closed at once
            } else {
                std::make_shared<Session>(*this, std::move(socket))->start();
            }
        }
        if (ec) {
            // Out of descriptors: the oldest waiting connection is taken with the spare
            // descriptor and closed, so that clients are told at once rather than left in the
            // backlog, then a short pause rather than a spin. Out of memory: the pause alone.
            if (ec == net::error::no_descriptors || ec == boost::system::errc::too_many_files_open_in_system)
                shed(listener);
            pause.expires_after(std::chrono::milliseconds(10));
            pause.async_wait([this, &listener, &pause, &loop](beast::error_code waitError) {
                if (!waitError)
                    accept(listener, pause, loop);
            });
            return;
        }
        accept(listener, pause, loop);
    });
}

void HttpServer::Impl::watchDrain()
{
    if (open.load() == 0 || std::chrono::steady_clock::now() >= drainDeadline) {
        stopLoops();
        return;
    }
    drainTimer.expires_after(std::chrono::milliseconds(20));
    drainTimer.async_wait([this](beast::error_code) { watchDrain(); });
}

HttpServer::HttpServer(HttpLimits limits, BodyLimit bodyLimit, Handler handler, Check check)
    : d(std::make_unique<Impl>(limits, std::move(bodyLimit), std::move(handler), std::move(check)))
{ }

HttpServer::~HttpServer() = default;

int HttpServer::bind(const std::string &address, int port, std::string &error)
{
    beast::error_code ec;
    const net::ip::address ip = net::ip::make_address(address, ec);
    if (ec) {
        error = address + " is not an IP address";
        return -1;
    }
    const tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    d->acceptor.open(endpoint.protocol(), ec);
    // Only SO_REUSEADDR: a second instance on the same port must fail, not share it.
    if (!ec)
        d->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec)
        d->acceptor.bind(endpoint, ec);
    if (!ec)
        d->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (!ec)
        d->acceptor.non_blocking(true, ec); // accept() takes what is waiting, never waits
    if (ec) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message();
        return -1;
    }
    return d->acceptor.local_endpoint().port();
}

void HttpServer::run(int threads)
{
    net::post(d->control, [this] { d->accept(d->acceptor, d->acceptPause, d->ioc); });
    for (int k = 1; k < threads; ++k) {
        d->loops.push_back(std::make_unique<net::io_context>(1));
        d->keepRunning.push_back(net::make_work_guard(*d->loops.back()));
        const int fd = ::dup(d->acceptor.native_handle());
        if (fd < 0)
            continue; // out of descriptors: this loop serves no new connections, the others do
        auto listener = std::make_unique<Impl::LoopAcceptor>(*d->loops.back());
        beast::error_code ec;
        listener->socket.assign(d->acceptor.local_endpoint().protocol(), fd, ec);
        if (!ec)
            listener->socket.non_blocking(true, ec);
        if (ec) {
            ::close(fd);
            continue;
        }
        Impl::LoopAcceptor &l = *listener;
        d->loopAcceptors.push_back(std::move(listener));
        net::post(l.loop, [this, &l] { d->accept(l.socket, l.pause, l.loop); });
    }
    std::vector<std::thread> pool;
    for (auto &loop : d->loops)
        pool.emplace_back([&loop] { loop->run(); });
    d->ioc.run();
    for (std::thread &t : pool)
        t.join();
}

void HttpServer::stop()
{
    net::post(d->control, [this] {
        if (d->stopping.exchange(true))
            return;
        beast::error_code ignored;
        d->acceptor.close(ignored);
        d->acceptPause.cancel();
        for (const auto &listener : d->loopAcceptors) {
            net::post(listener->loop, [&l = *listener] {
                beast::error_code closeError;
                l.socket.close(closeError);
                l.pause.cancel();
            });
        }
        // Taken out under the lock, used and let go outside it: the last reference may end a
        // session, whose destructor takes the lock itself.
        std::vector<std::shared_ptr<Impl::Session>> open;
        {
            std::lock_guard<std::mutex> lock(d->sessionsMutex);
            for (Impl::Session *session : d->sessions) {
                if (auto alive = session->weak_from_this().lock())
                    open.push_back(std::move(alive));
            }
        }
        for (const auto &session : open)
            session->shutDown();
        open.clear();
        d->drainDeadline = std::chrono::steady_clock::now() + d->limits.drainTimeout;
        d->watchDrain();
    });
}

std::size_t HttpServer::connections() const
{
    return d->open.load();
}
