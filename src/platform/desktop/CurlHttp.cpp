/*
 * Runs HTTP posts on one thread that owns the libcurl multi handle. A caller puts its request into
 * a shared list under the mutex and wakes the thread, which takes the list over, starts what is
 * due, lets libcurl work and answers finished transfers one at a time. The callbacks therefore run
 * on that thread, not on the caller's.
 */
#include "platform/desktop/CurlHttp.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <curl/curl.h>

namespace qv {
namespace {

constexpr long longestTransferSeconds = 60;

} // namespace

// One request with its libcurl handle. libcurl keeps pointers into it, so it must not move once
// started; it lives in list nodes, which can change lists without changing address.
class CurlHttp::Transfer final {
public:
    Transfer(HttpRequest request, std::function<void(HttpReply)> done)
        : request(std::move(request)), done(std::move(done)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The handle leaves the multi handle before it is cleaned up, and the headers go last because
    // the handle points to them. A transfer that never started has null pointers, which both
    // clean-up calls accept.
    ~Transfer() {
        if (easy) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool isQueued() const { return !request.immediate; }
    CURL* handle() const { return easy; }

    void start(CURLM* owner) {
        multi = owner;
        easy = curl_easy_init();
        headers = curl_slist_append(nullptr, "Expect:"); // saves a round trip
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // libcurl does not copy the body, so request must stay unchanged until the handle is gone.
        // The explicit size lets the body hold zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, longestTransferSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L); // requests are rare, and an idle connection ties a server up
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);   // never wait for a name look-up that hangs
        if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        curl_multi_add_handle(multi, easy);
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Any 2xx counts: 204 / 100 is 2, while 302 / 100 is 3 and fails. The body is moved out,
        // so this runs once per transfer.
        done(result == CURLE_OK && status / 100 == 2 ? HttpReply{true, std::move(body)} : HttpReply{});
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes libcurl abort, so a reply longer than longestReply
        // ends as a failure and not as a cut-off text.
        if (body.size() + count > longestReply) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpRequest request;
    std::function<void(HttpReply)> done;
    std::string body;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::jthread([this](std::stop_token stop) { serve(stop); });
}

CurlHttp::~CurlHttp() {
    // Stops and joins the thread, whose transfers leave the multi handle as it returns; only then
    // may that be cleaned up.
    thread = {};
    curl_multi_cleanup(multi);
}

void CurlHttp::post(HttpRequest request, std::function<void(HttpReply)> done) {
    const std::lock_guard lock(mutex);
    posted.emplace_back(std::move(request), std::move(done));
    // A wake-up sent before the thread begins to poll is remembered, so a request posted just then
    // is not left lying.
    curl_multi_wakeup(multi);
}

void CurlHttp::serve(std::stop_token stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi); });
    std::list<Transfer> transfers;
    while (!stop.stop_requested()) {
        startThoseDue(transfers);
        int running = 0;
        curl_multi_perform(multi, &running);
        // After a finished transfer the loop goes round without sleeping, for the next queued
        // request may now start.
        if (!finishOne(transfers)) curl_multi_poll(multi, nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
}

// Every immediate request is due, and of the queued ones only the first.
void CurlHttp::startThoseDue(std::list<Transfer>& transfers) {
    std::unique_lock lock(mutex);
    transfers.splice(transfers.end(), posted);
    lock.unlock();

    bool queueIsBusy = false;
    for (auto& transfer : transfers) {
        // With queued A, immediate B and queued C, A finds the queue free and starts, B never
        // asks, and C waits until A is erased.
        const bool mustWait = transfer.isQueued() && std::exchange(queueIsBusy, true);
        if (!mustWait && !transfer.handle()) transfer.start(multi);
    }
}

bool CurlHttp::finishOne(std::list<Transfer>& transfers) {
    int remaining = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &remaining);
    if (!message) return false;
    const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::handle);
    // No lock is held here, so the callback may post again. Erasing comes last, because the
    // message does not outlive the handle's removal.
    transfer->finish(message->data.result);
    transfers.erase(transfer);
    return true;
}

} // namespace qv
