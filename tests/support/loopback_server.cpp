/*
 * Listens on a loopback port and sends a fixed reply to one connection from a background thread.
 * The constructor returns with the socket already listening, so a client can connect at once.
 */
#include "support/loopback_server.hpp"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackServer::LoopbackServer(std::string reply) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, which lets the system pick a free one; `getsockname` then reads it back
    // for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_socket, generic, size) != 0 || listen(_socket, 1) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw std::runtime_error("Can't listen on the loopback address.");
    }
    _url = fmt::format("http://127.0.0.1:{}/remote", ntohs(address.sin_port));
    if (!reply.empty()) {
        _thread = std::thread(&LoopbackServer::Answer, this, std::move(reply));
    }
}

LoopbackServer::~LoopbackServer() {
    // Wakes a thread still blocked in `accept`, which `join` would otherwise wait for without end.
    shutdown(_socket, SHUT_RDWR);
    if (_thread.joinable()) {
        _thread.join();
    }
    close(_socket);
}

void LoopbackServer::Answer(const std::string& reply) const {
    if (const int client = accept(_socket, nullptr, nullptr); client >= 0) {
        char request[4096];
        recv(client, request, sizeof request, 0);
        // `MSG_NOSIGNAL` keeps a client that has hung up from ending the test process with
        // SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }
}
