#pragma once

#include <list>
#include <mutex>
#include <thread>

#include "engine/core/Platform.h"

namespace qv {

// Posts with libcurl, on one thread that sleeps while there is nothing to do. Destroying it abandons what is under way.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t longestReply = 1 << 20;

    CurlHttp();
    ~CurlHttp() override;

    void post(HttpRequest request, std::function<void(HttpReply)> done) override;

private:
    class Transfer;

    void serve(std::stop_token stop);
    void startThoseDue(std::list<Transfer>& transfers);
    bool finishOne(std::list<Transfer>& transfers);

    void* multi;
    std::mutex mutex;
    std::list<Transfer> posted;
    std::jthread thread;
};

} // namespace qv
