/*
 * Carries HTTPS exchanges through libcurl's multi interface on one thread. Start and Cancel only
 * queue an exchange under the worker's lock and wake that thread; Run empties both queues, begins
 * or drops transfers, lets the library work and hands each completed one to Finish. Finish stores
 * the outcome in the exchange under the same lock and signals the condition that WaitFor sleeps
 * on, after which TakeFinished moves the outcome out. Extra authorities have a lock of their own,
 * since the library asks for them in the middle of its work.
 */
#include "engine/net/HttpWorker.h"

#include "engine/base/Format.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/HttpExchange.h"

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

void InitialiseLibraryOnce() {
    // The static keeps the first result, so the start-up runs once per process even with several
    // workers, and after a failure every later call throws too.
    static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!isReady)
        throw std::runtime_error("the HTTPS library cannot start");
}

HttpFailure FailureOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return HttpFailure::Certificate;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpFailure::TooLarge;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return HttpFailure::Connection;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpFailure::Refused;
    default:
        return HttpFailure::Other;
    }
}

/// What a transfer collects on the transfer thread.
struct Transfer {
    // Keeps the request alive as well, whose body the library reads in place during a POST.
    std::shared_ptr<HttpExchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    bool isTooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The handle goes before the list, because it points at the list without owning it. A handle
    // must have left the multi handle by now; Cancel, Finish and ~Transfers each remove it first.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

size_t TakeBody(char* data, size_t size, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const size_t length = size * count;
    // Catches replies that declare no length, which CURLOPT_MAXFILESIZE_LARGE cannot refuse in
    // advance. The limit itself is allowed: with 8388600 bytes held, 8 more fit and 9 do not.
    if (transfer.response.body.size() + length > longestHttpReply) {
        transfer.isTooLarge = true;
        // Any count other than the one offered makes the library abort with a general write error.
        // The flag set above lets Finish report `TooLarge` instead.
        return 0;
    }
    transfer.response.body.append(data, length);
    return length;
}

/// Keeps the headers of the last reply only: an interim or redirected reply starts again.
size_t TakeHeader(char* data, size_t size, size_t count, void* context) {
    // The library calls this once for each header line. Only the first colon splits, so "Date:
    // 10:30:00" keeps its whole time, and the blank line that ends the headers has no colon and is
    // skipped.
    auto& headers = static_cast<Transfer*>(context)->response.headers;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/"))
        headers.clear();
    else if (const size_t colon = line.find(':'); colon != std::string_view::npos)
        headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    return size * count;
}

/// Authorities trusted besides the system's, added to the trust store of every new connection.
struct ExtraAuthorities {
    std::mutex mutex;
    std::vector<X509*> certificates;

    ~ExtraAuthorities() {
        for (X509* certificate : certificates)
            X509_free(certificate);
    }
};

// Runs on the transfer thread while a connection's TLS context is being set up. The store takes
// its own reference to each certificate, so the list here still owns the ones it holds.
CURLcode AddAuthorities(CURL*, void* context, void* extra) {
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
    auto& authorities = *static_cast<ExtraAuthorities*>(extra);
    const std::lock_guard lock(authorities.mutex);
    for (X509* certificate : authorities.certificates)
        X509_STORE_add_cert(store, certificate);
    return CURLE_OK;
}

curl_slist* ListHeaders(const HttpRequest& request) {
    curl_slist* list = nullptr;
    bool hasContentType = false;
    for (const HttpHeader& header : request.headers) {
        // Compares without regard to case, so a caller's "content-type" also counts and no second
        // line is added.
        hasContentType = hasContentType || curl_strequal(header.name.c_str(), "Content-Type");
        // A name with a semicolon is how the library sends a header with an empty value.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        // The library copies the text, so `line` may go at the end of each turn. Appending to a
        // null list creates it.
        list = curl_slist_append(list, line.c_str());
    }
    // The library would otherwise add a form type of its own to a POST, and a pause for large bodies.
    if (!hasContentType)
        list = curl_slist_append(list, "Content-Type:");
    return curl_slist_append(list, "Expect:");
}

void CollectReply(Transfer& transfer) {
    curl_easy_setopt(transfer.easy, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(transfer.easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(transfer.easy, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(transfer.easy, CURLOPT_HEADERDATA, &transfer);
    // Ends a transfer early when the server declares a longer body; TakeBody counts the bytes for
    // the rest.
    curl_easy_setopt(transfer.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(longestHttpReply));
}

/// The library copies the file and the password, so the certificate may go before the transfer ends.
void Present(CURL* easy, const ClientCertificate& certificate) {
    // The blob's pointer type is not const, hence the cast; the library only copies from it. A P12
    // bundle holds the private key too, so no separate key is set.
    curl_blob blob{const_cast<char*>(certificate.Bytes().data()), certificate.Bytes().size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_SSLCERT_BLOB, &blob);
    curl_easy_setopt(easy, CURLOPT_SSLCERTTYPE, "P12");
    curl_easy_setopt(easy, CURLOPT_KEYPASSWD, certificate.Password().c_str());
}

} // namespace

// The state behind the worker. `running` and the handles in it belong to the transfer thread, and
// need no lock even in the destructor, which runs after that thread has been joined.
struct HttpWorker::Transfers {
    CURLM* multi = curl_multi_init();
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    // Set before the thread starts and not changed afterwards, so Begin reads it without the lock.
    bool usesOwnTimeOuts = true;

    // Guarded by the worker's lock.
    std::vector<std::shared_ptr<HttpExchange>> starting;
    std::vector<std::shared_ptr<HttpExchange>> cancelling;
    bool isStopping = false;

    ExtraAuthorities authorities;

    // The order matters: handles leave the multi handle first, then are freed with their
    // transfers, and only then does the multi handle go. Exchanges still running are dropped
    // without an outcome.
    ~Transfers() {
        for (auto& [easy, transfer] : running)
            curl_multi_remove_handle(multi, easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

    void Begin(std::shared_ptr<HttpExchange> exchange);
    void Cancel(const std::shared_ptr<HttpExchange>& exchange);

    /// Takes the transfer out; its outcome goes to the exchange under the worker's lock.
    void Finish(CURL* easy, CURLcode code, std::mutex& mutex, std::condition_variable& finishing);
};

void HttpWorker::Transfers::Begin(std::shared_ptr<HttpExchange> exchange) {
    auto transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy = curl_easy_init();
    // The reference stays valid after the move below, since the transfer then holds the exchange.
    const HttpRequest& request = exchange->request;
    transfer->exchange = std::move(exchange);
    transfer->headerList = ListHeaders(request);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // Keeps the library from using signals for time-outs, which would be unsound in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    CollectReply(*transfer);
    // With the bundle alone, and no folder beside it, the library keeps the system's authorities loaded between
    // connections instead of reading the whole bundle again for each one.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, AddAuthorities);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &authorities);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // With the size given, a body may contain zero bytes; without it the library would measure
        // the text up to the first one. POSTFIELDS does not copy the body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    // Zero would mean no limit to the library, so at least 1 ms is set: 2.5 s gives 2500, while
    // 0.0001 s rounds to 0 and becomes 1.
    if (usesOwnTimeOuts)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
    if (request.certificate)
        Present(easy, *request.certificate);
    curl_multi_add_handle(multi, easy);
    running.emplace(easy, std::move(transfer));
}

void HttpWorker::Transfers::Cancel(const std::shared_ptr<HttpExchange>& exchange) {
    // The map is keyed by handle, so the exchange has to be searched for. One that has already
    // finished is no longer there, and the call does nothing.
    const auto found =
        std::ranges::find_if(running, [&](const auto& entry) { return entry.second->exchange == exchange; });
    if (found != running.end()) {
        curl_multi_remove_handle(multi, found->first);
        running.erase(found);
    }
}

void HttpWorker::Transfers::Finish(CURL* easy, CURLcode code, std::mutex& mutex, std::condition_variable& finishing) {
    curl_multi_remove_handle(multi, easy);
    // Declared before the lock, so the transfer and its handle are freed after the lock has been
    // released.
    const std::unique_ptr<Transfer> transfer = std::move(running.extract(easy).mapped());
    HttpResponse& response = transfer->response;
    long status = 0;
    // The code is kept on failure too: a connection that breaks during the body of a 200 reply
    // gives status 200 with failure `Connection`.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (code != CURLE_OK) {
        const bool isTooLarge = transfer->isTooLarge || code == CURLE_FILESIZE_EXCEEDED;
        response.failure = isTooLarge ? HttpFailure::TooLarge : FailureOf(code);
        // The error buffer usually says more than the general text for the code, but the library
        // may leave it empty.
        response.message = isTooLarge         ? Format("the reply is longer than {0} bytes", longestHttpReply)
                           : *transfer->error ? transfer->error
                                              : curl_easy_strerror(code);
        // Part of a body is never handed on. A reply of 400 or more arrived whole, so the branch
        // below keeps its body, which may explain the error.
        response.body.clear();
    } else if (status >= 400) {
        response.failure = HttpFailure::Status;
        response.message = Format("the server answered {0}", status);
    }
    const std::lock_guard lock(mutex);
    transfer->exchange->finished = std::move(response);
    // The flag and the outcome change under one lock, so whoever sees the flag finds the outcome
    // complete.
    transfer->exchange->isFinished = true;
    finishing.notify_all();
}

HttpWorker::HttpWorker(bool usesOwnTimeOuts) : transfers(std::make_unique<Transfers>()) {
    InitialiseLibraryOnce();
    if (!transfers->multi)
        throw std::runtime_error("the HTTPS library cannot start");
    transfers->usesOwnTimeOuts = usesOwnTimeOuts;
    // Comes last, because Run uses `transfers` at once and reads the time-out setting without a
    // lock.
    thread = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex);
        transfers->isStopping = true;
    }
    // The thread may be sleeping in curl_multi_poll for up to a second; the wake-up ends that, so
    // the join does not wait it out.
    curl_multi_wakeup(transfers->multi);
    thread.join();
}

void HttpWorker::TrustAuthorities(const std::string& pem, const std::string& name) {
    // Reads straight from `pem` without copying it, so the text must outlive the loop below.
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                          &BIO_free);
    std::vector<X509*> found;
    // Each call gives the next certificate of the text and null when there is no further one to
    // read. The pointers are ours to free, a duty that passes to ExtraAuthorities at the end.
    while (X509* certificate = PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr))
        found.push_back(certificate);
    if (found.empty())
        throw CertificateError(Format("\"{0}\" holds no certificate in PEM form", name));
    ExtraAuthorities& authorities = transfers->authorities;
    const std::lock_guard lock(authorities.mutex);
    authorities.certificates.insert(authorities.certificates.end(), found.begin(), found.end());
}

void HttpWorker::Start(std::shared_ptr<HttpExchange> exchange) {
    {
        const std::lock_guard lock(mutex);
        transfers->starting.push_back(std::move(exchange));
    }
    curl_multi_wakeup(transfers->multi);
}

void HttpWorker::Cancel(std::shared_ptr<HttpExchange> exchange) {
    {
        const std::lock_guard lock(mutex);
        transfers->cancelling.push_back(std::move(exchange));
    }
    curl_multi_wakeup(transfers->multi);
}

// Meant to be called once with success for each exchange: the outcome is moved out but
// `isFinished` stays set.
bool HttpWorker::TakeFinished(HttpExchange& exchange, HttpResponse& outcome) {
    const std::lock_guard lock(mutex);
    if (!exchange.isFinished)
        return false;
    outcome = std::move(exchange.finished);
    return true;
}

bool HttpWorker::WaitFor(std::span<const std::shared_ptr<HttpExchange>> exchanges,
                         std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex);
    // The condition is tested before sleeping, so an empty list returns true at once. A cancelled
    // exchange never meets it and would hold the wait until `until`.
    return finishing.wait_until(lock, until, [&] {
        return std::ranges::all_of(exchanges, [](const auto& exchange) { return exchange->isFinished; });
    });
}

void HttpWorker::Run() {
    Transfers& all = *transfers;
    while (true) {
        std::vector<std::shared_ptr<HttpExchange>> starting, cancelling;
        {
            const std::lock_guard lock(mutex);
            if (all.isStopping)
                return;
            // Swapping keeps the lock short, so Start and Cancel do not wait behind the library's
            // work.
            std::swap(starting, all.starting);
            std::swap(cancelling, all.cancelling);
        }
        // Starts come before cancellations, so an exchange queued for both in the same turn is
        // begun and then found by Cancel.
        for (std::shared_ptr<HttpExchange>& exchange : starting)
            all.Begin(std::move(exchange));
        for (const std::shared_ptr<HttpExchange>& exchange : cancelling)
            all.Cancel(exchange);
        int runningCount = 0;
        curl_multi_perform(all.multi, &runningCount);
        int left = 0;
        // Finish gets the handle and the result by value, because the message itself becomes
        // invalid once the handle is removed.
        while (CURLMsg* message = curl_multi_info_read(all.multi, &left))
            if (message->msg == CURLMSG_DONE)
                all.Finish(message->easy_handle, message->data.result, mutex, finishing);
        // Sleeps until a socket is ready, a wake-up comes or a second has passed. A wake-up sent
        // before the sleep begins still ends it, so nothing queued in between is left lying.
        curl_multi_poll(all.multi, nullptr, 0, 1000, nullptr);
    }
}
