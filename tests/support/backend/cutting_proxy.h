#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

// A TCP relay on the loopback address at a free port to a target port, so a test can make a peer
// vanish mid-exchange: once armed, the next connection that carries the given number of bytes
// towards the target is cut there, both ways.
class CuttingProxy {
public:
    explicit CuttingProxy(std::uint16_t targetPort);
    ~CuttingProxy();
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;

    std::uint16_t Port() const { return port_; }
    void CutAfter(std::size_t bytes) { cutAfter_ = bytes; }

private:
    void Accept();
    void Relay(int client);

    std::uint16_t targetPort_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> cutAfter_{0};
    std::mutex threadsMutex_;
    std::vector<std::thread> relays_;
    std::thread acceptor_;
};

} // namespace support
