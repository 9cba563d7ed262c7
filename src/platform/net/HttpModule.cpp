// The one entry point of the HTTP module (radarline-http.so), which the game opens the first time a run
// goes online (app/HttpOnDemand.cpp): a transport made here, deleted through its virtual destructor,
// whose code stays here for as long as the process runs.
#include "platform/net/HttplibTransport.h"

#include <exception>

extern "C" radarline::HttpTransport* radarline_open_http_transport(const char* host, int port) {
    try {
        return new radarline::HttplibTransport(host, port);
    } catch (const std::exception&) {
        // No worker thread to be had: the caller stays offline.
        return nullptr;
    }
}
