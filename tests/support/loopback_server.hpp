#pragma once

#include <string>
#include <thread>

/// An HTTP server on a free port of this machine that answers one request, or with an empty reply none.
class LoopbackServer final {
public:
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();

    const std::string& Url() const { return _url; }

private:
    void Answer(const std::string& reply) const;

    int _socket;
    std::string _url;
    std::thread _thread;
};
