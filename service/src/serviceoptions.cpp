#include "serviceoptions.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#ifndef QUARVEL_SERVICE_SOURCE_DATA
#define QUARVEL_SERVICE_SOURCE_DATA ""
#endif

namespace {

bool parseInt(const std::string &text, int min, int max, int &out)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < min || value > max)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool isDirectory(const std::string &path)
{
    struct stat info;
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
        const std::size_t eq = arg.find('=');
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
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

        if (name == "--help" || name == "-h") {
            help = true;
        } else if (name == "--version") {
            version = true;
        } else if (name == "--trust-forwarded") {
            trustForwarded = true;
        } else if (name == "--bind") {
            if (!next())
                return false;
            if (value.empty()) {
                error = "--bind needs an address";
                return false;
            }
            bind = value;
        } else if (name == "--port") {
            if (!next())
                return false;
            if (!parseInt(value, 0, 65535, port)) {
                error = "--port must be a number from 0 to 65535";
                return false;
            }
        } else if (name == "--port-file") {
            if (!next())
                return false;
            portFile = value;
        } else if (name == "--data") {
            if (!next())
                return false;
            dataDir = value;
        } else if (name == "--hits") {
            if (!next())
                return false;
            hitsFile = value;
        } else if (name == "--default-postal") {
            if (!next())
                return false;
            if (value.size() != 5 || value.find_first_not_of("0123456789") != std::string::npos) {
                error = "--default-postal must be five digits";
                return false;
            }
            defaultPostal = value;
        } else if (name == "--threads") {
            if (!next())
                return false;
            if (!parseInt(value, 1, 1024, threads)) {
                error = "--threads must be a number from 1 to 1024";
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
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
           "  --hits FILE            hit database (default: DIR/hits.db)\n"
           "  --default-postal CODE  postal code for loopback and private addresses (10001)\n"
           "  --trust-forwarded      place loopback peers by their X-Forwarded-For address\n"
           "  --threads N            worker threads (default 64)\n"
           "  --version              print the version and exit\n"
           "  --help                 print this help and exit\n";
}

std::string ServiceOptions::defaultDataDir()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) {
        std::string exe(path, static_cast<std::size_t>(n));
        const std::size_t slash = exe.rfind('/');
        const std::string folder = exe.substr(0, slash);
        // Installed: PREFIX/bin/quarvel-service with its data in PREFIX/share/quarvel-service.
        char installed[PATH_MAX];
        if (realpath((folder + "/../share/quarvel-service").c_str(), installed) && isDirectory(installed))
            return installed;
        const std::string beside = folder + "/data";
        if (isDirectory(beside))
            return beside;
    }
    return QUARVEL_SERVICE_SOURCE_DATA;
}
