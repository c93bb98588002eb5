// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serviceoptions.h"

#include "buildsettings.h"
#include "nametable.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifndef QUARVEL_SERVICE_SOURCE_DATA
// Fallback of defaultDataDir when the build names no source-tree data folder.
#define QUARVEL_SERVICE_SOURCE_DATA ""
#endif

namespace {

bool parseInt(const std::string &text, int min, int max, int &out)
{
    // At most nine digits keeps the value within any long, and the digit-only test refuses signs
    // and spaces, so "-1" and " 8" fail while "08" gives 8.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < min || value > max)
        return false;
    out = static_cast<int>(value);
    return true;
}

// Options that take a whole number within bounds.
struct NumberOption
{
    const char *name;
    // A pointer to member lets parse write any listed field through one loop.
    int ServiceOptions::*field;
    int min;
    int max;
};

// Lower bounds of 1 mean an explicit --threads or --max-connections can never set the 0 that asks
// for the computed default.
const NumberOption numberOptions[] = {
    {"--port", &ServiceOptions::port, 0, 65535},
    {"--threads", &ServiceOptions::threads, 1, 1024},
    {"--request-timeout", &ServiceOptions::requestTimeoutSeconds, 1, 3600},
    {"--max-connections", &ServiceOptions::maxConnections, 1, 1000000},
    {"--hits-per-second", &ServiceOptions::hitsPerSecond, 1, 1000000},
    {"--hits-burst", &ServiceOptions::hitsBurst, 1, 1000000},
    {"--hits-max-days", &ServiceOptions::hitsMaxDays, 1, 100000},
    {"--hits-max-mb", &ServiceOptions::hitsMaxMb, 1, 1000000},
};

// Options that take a text; `valid` (when set) checks it and `requirement` follows
// the option's name in the error.
struct TextOption
{
    const char *name;
    std::string ServiceOptions::*field;
    // Null accepts any value, including an empty one.
    bool (*valid)(const std::string &);
    const char *requirement;
};

bool isAddress(const std::string &address)
{
    // Only an empty value is refused, e.g. --bind= with nothing after the sign.
    return !address.empty();
}

bool isPostalCode(const std::string &code)
{
    return code.size() == 5 && code.find_first_not_of("0123456789") == std::string::npos;
}

// Two capital letters, digits, digits: UA-10000000-1.
bool isTrackingId(const std::string &id)
{
    // Trace for UA-10000000-1: first is 2, second is 11, and both digit runs are non-empty and
    // hold only digits.
    const std::size_t first = id.find('-');
    const std::size_t second = id.find('-', first + 1);
    auto digits = [&](std::size_t from, std::size_t to) {
        // to > from refuses an empty run such as UA--1; a first non-digit at or past to means none
        // lies before to, and for the last run npos passes.
        return to > from && id.find_first_not_of("0123456789", from) >= to;
    };
    // first == 2 is tested before id[0] and id[1] are read, so by then the string has at least
    // three characters.
    return id.size() <= 20 && first == 2 && std::isupper(static_cast<unsigned char>(id[0]))
           && std::isupper(static_cast<unsigned char>(id[1])) && second != std::string::npos
           && digits(first + 1, second) && digits(second + 1, id.size());
}

const TextOption textOptions[] = {
    {"--bind", &ServiceOptions::bind, isAddress, "needs an address"},
    {"--port-file", &ServiceOptions::portFile, nullptr, nullptr},
    {"--data", &ServiceOptions::dataDir, nullptr, nullptr},
    {"--hits", &ServiceOptions::hitsFile, nullptr, nullptr},
    {"--default-postal", &ServiceOptions::defaultPostal, isPostalCode, "must be five digits"},
    {"--tracking-id", &ServiceOptions::trackingId, isTrackingId, "must look like UA-10000000-1"},
};

// Options without a value.
struct FlagOption
{
    const char *name;
    bool ServiceOptions::*field;
};

// -h is the only short name; every other option needs its long form.
const FlagOption flagOptions[] = {
    {"--help", &ServiceOptions::help},
    {"-h", &ServiceOptions::help},
    {"--version", &ServiceOptions::version},
    {"--trust-forwarded", &ServiceOptions::trustForwarded},
};

bool isDirectory(const std::string &path)
{
    struct stat info;
    // stat follows symbolic links, so a link to a folder counts as a folder.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

bool ServiceOptions::parse(const std::vector<std::string> &args, std::string &error)
{
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string &arg = args[k];
        std::string name = arg;
        std::string value;
        bool hasValue = false;
        // Only arguments starting with "--" split at '=', so "--port=80" carries its value while
        // "-h=1" is reported as an unknown option.
        const std::size_t eq = arg.find('=');
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        // Takes the value after "=" if there was one, else consumes the next argument whatever it
        // looks like, so "--data --help" sets the data folder to "--help".
        auto next = [&]() -> bool {
            if (hasValue)
                return true;
            if (k + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++k];
            return true;
        };

        // Flags are matched first, then text options, then numbers; a flag written with "=value"
        // is set and the value ignored.
        if (const FlagOption *option = findByName(flagOptions, name)) {
            this->*(option->field) = true;
        } else if (const TextOption *option = findByName(textOptions, name)) {
            if (!next())
                return false;
            if (option->valid && !option->valid(value)) {
                error = name + " " + option->requirement;
                return false;
            }
            this->*(option->field) = value;
        } else if (const NumberOption *option = findByName(numberOptions, name)) {
            if (!next())
                return false;
            // parseInt writes the field only on success, so a refused value leaves the previous
            // setting in place.
            if (!parseInt(value, option->min, option->max, this->*(option->field))) {
                error = name + " must be a number from " + std::to_string(option->min) + " to "
                        + std::to_string(option->max);
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Defaults are filled in only after all arguments are read, so option order does not matter;
    // hitsFile is filled after dataDir so that it follows --data.
    if (trackingId.empty())
        trackingId = QUARVEL_DEFAULT_TRACKING_ID;
    if (threads == 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (dataDir.empty())
        dataDir = defaultDataDir();
    if (hitsFile.empty())
        hitsFile = dataDir + "/hits.db";
    return true;
}

std::string ServiceOptions::usage()
{
    return "Usage: quarvel-service [options]\n"
           "  --bind ADDRESS         address to listen on (default 127.0.0.1)\n"
           "  --port N               port (default 8750; 0 lets the system pick a free one)\n"
           "  --port-file FILE       write the port to FILE once listening\n"
           "  --data DIR             data folder (default: ../share/quarvel-service from the executable)\n"
           "  --hits FILE|URL        hit database (default: DIR/hits.db); a postgresql:// URL for a shared one\n"
           "  --default-postal CODE  postal code for loopback and private addresses (10001)\n"
           "  --trust-forwarded      place loopback peers by their X-Forwarded-For address\n"
           "  --threads N            I/O threads (default: one per core)\n"
           "  --request-timeout S    seconds to receive a request (default 10)\n"
           "  --max-connections N    simultaneous connections (default: what the descriptor limit allows)\n"
           "  --tracking-id ID       the tracking id whose hits are stored (default " QUARVEL_DEFAULT_TRACKING_ID
           ")\n"
           "  --hits-per-second N    hits a client may send per second (default 10)\n"
           "  --hits-burst N         hits a client may send at once (default 50)\n"
           "  --hits-max-days N      hits are kept this many days (default 400)\n"
           "  --hits-max-mb N        hits take at most this many MiB (default 1024)\n"
           "  --version              print the version and exit\n"
           "  --help                 print this help and exit\n";
}

std::string ServiceOptions::defaultDataDir()
{
    char path[PATH_MAX];
    // readlink does not NUL-terminate, so the length n builds the string and one byte of the
    // buffer is kept spare.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) {
        std::string exe(path, static_cast<std::size_t>(n));
        const std::size_t slash = exe.rfind('/');
        const std::string folder = exe.substr(0, slash);
        // Installed: PREFIX/bin/quarvel-service with its data in PREFIX/share/quarvel-service.
        char installed[PATH_MAX];
        // Candidates in order: PREFIX/share/quarvel-service as resolved by realpath, which fails
        // when any part of the path is missing, then a data folder beside the executable, then the
        // build's source-tree path.
        if (realpath((folder + "/../share/quarvel-service").c_str(), installed) && isDirectory(installed))
            return installed;
        const std::string beside = folder + "/data";
        if (isDirectory(beside))
            return beside;
    }
    // Also reached when /proc/self/exe cannot be read.
    return QUARVEL_SERVICE_SOURCE_DATA;
}
