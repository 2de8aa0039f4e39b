/*
 * Measures one echo on the network thread and brings the result back to the main thread. Start
 * queues a job that calls Measure, and the function which that job returns writes the shared
 * Outcome during a later frame. Outcome is thus written and read on the main thread alone and
 * needs no lock.
 */
#include "engine/net/Ping.h"

#include "engine/net/NetworkJobs.h"

#include <arpa/inet.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

struct Ping::Outcome {
    bool isDone = false;
    double milliseconds = -1;
};

namespace {

/// A socket that closes itself.
struct Socket {
    int descriptor = -1;
    ~Socket() {
        if (descriptor >= 0)
            close(descriptor);
    }
};

constexpr unsigned char echoId[2] = {0x4c, 0x42};

// The Internet checksum: 16-bit words are summed, carries folded back in and the result inverted.
// The bytes ff ff 00 02 sum to 0x10001, fold to 0x0002 and give 0xfffd. The checksum field must be
// zero while this runs; the result is in network order, ready to be copied in.
uint16_t Checksum(const unsigned char* bytes, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (size % 2)
        sum += static_cast<uint32_t>(bytes[size - 1] << 8);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return htons(static_cast<uint16_t>(~sum));
}

/// A ping socket for unprivileged users where the system grants one, else a raw socket where allowed.
Socket OpenSocket(int family, bool& isRaw) {
    const int protocol = family == AF_INET ? int{IPPROTO_ICMP} : int{IPPROTO_ICMPV6};
    Socket socket{::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, protocol)};
    // Tells IsEchoReply whether to expect an IPv4 header and replies meant for others.
    isRaw = socket.descriptor < 0;
    if (isRaw)
        socket.descriptor = ::socket(family, SOCK_RAW | SOCK_CLOEXEC, protocol);
    return socket;
}

/// True when the datagram is the answer to our echo.
bool IsEchoReply(const unsigned char* bytes, ssize_t size, int family, bool isRaw, uint16_t sequence) {
    if (family == AF_INET && isRaw && size > 0) {
        // Raw IPv4 sockets deliver the IP header too. Its low four bits count words of four bytes:
        // 0x45 gives 5 * 4 = 20 bytes to skip. Raw IPv6 sockets leave the header out.
        const size_t headerLength = (bytes[0] & 0x0f) * 4u;
        bytes += headerLength;
        size -= static_cast<ssize_t>(headerLength);
    }
    // An echo header takes 8 bytes. The signed size also turns away a failed recv, which gives -1.
    if (size < 8)
        return false;
    const int replyType = family == AF_INET ? ICMP_ECHOREPLY : ICMP6_ECHO_REPLY;
    // A raw socket sees every echo reply of the machine; a ping socket sees only its own, under an id of the
    // system's choice.
    const bool isOurs = !isRaw || (bytes[4] == echoId[0] && bytes[5] == echoId[1]);
    return bytes[0] == replyType && isOurs && (bytes[6] << 8 | bytes[7]) == sequence;
}

/// Blocks for up to the time-out: call it on the network thread. Gives -1 on failure.
double Measure(const std::string& address) {
    sockaddr_storage target{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target);
    int family = AF_INET;
    // inet_pton takes numeric addresses only, so a host name ends in -1 without a lookup.
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1)
        v4->sin_family = AF_INET;
    else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1)
        v6->sin6_family = family = AF_INET6;
    else
        return -1;

    bool isRaw = false;
    const Socket socket = OpenSocket(family, isRaw);
    if (socket.descriptor < 0)
        return -1;
    constexpr uint16_t sequence = 1;
    // Type, code, two bytes of checksum, two of id and two of sequence, followed by 8 bytes of
    // payload.
    unsigned char request[16] = {static_cast<unsigned char>(family == AF_INET ? ICMP_ECHO : ICMP6_ECHO_REQUEST),
                                 0,
                                 0,
                                 0,
                                 echoId[0],
                                 echoId[1],
                                 0,
                                 sequence};
    std::memcpy(request + 8, "lumbri..", 8);
    // For IPv6 the system fills in the checksum, which also covers the source and target
    // addresses.
    if (family == AF_INET) {
        const uint16_t sum = Checksum(request, sizeof request);
        std::memcpy(request + 2, &sum, 2);
    }
    const auto start = std::chrono::steady_clock::now();
    const socklen_t length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (sendto(socket.descriptor, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&target), length) < 0)
        return -1;
    const auto until = start + std::chrono::duration<double>(Ping::timeoutSeconds);
    // Other datagrams may arrive first, so it keeps reading, each time with only the time that is
    // left.
    for (auto now = start; now < until; now = std::chrono::steady_clock::now()) {
        pollfd waiting{.fd = socket.descriptor, .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        // The cast drops fractions: with 0.4 ms left it gives 0, and poll would not wait at all.
        // The extra millisecond rounds up.
        if (poll(&waiting, 1, static_cast<int>(left) + 1) <= 0)
            return -1;
        unsigned char reply[1500];
        const ssize_t size = recv(socket.descriptor, reply, sizeof reply, 0);
        if (IsEchoReply(reply, size, family, isRaw, sequence))
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return -1;
}

} // namespace

Ping Ping::Start(std::string address) {
    Ping ping;
    ping.outcome = std::make_shared<Outcome>();
    // The job holds the outcome as well, so the Ping may be dropped while the echo is under way.
    NetworkJobs::Get().Run([outcome = ping.outcome, address = std::move(address)]() -> std::function<void()> {
        const double milliseconds = Measure(address);
        return [outcome, milliseconds] {
            outcome->milliseconds = milliseconds;
            outcome->isDone = true;
        };
    });
    return ping;
}

bool Ping::IsDone() const {
    return !outcome || outcome->isDone;
}

double Ping::Milliseconds() const {
    return outcome && outcome->isDone ? outcome->milliseconds : -1;
}
