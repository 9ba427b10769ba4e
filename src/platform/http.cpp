/*
 * Downloads one text per TextRequest through libcurl's multi interface. The constructor configures
 * the transfer and queues it, each poll() moves it on, and finish() turns curl's result into the
 * Response. Body bytes gather in Impl and are handed to the Response only on full success, so a
 * failed request has an empty body. getBlocking() drives the same steps in a loop.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <mutex>

namespace eng::http {

namespace {
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// Lives on the heap because curl keeps raw pointers to it and to its error buffer for the whole
// transfer.
struct TextRequest::Impl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    size_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t onData(char* data, size_t size, size_t count, void* self) {
        auto* impl = static_cast<Impl*>(self);
        const size_t n = size * count;
        // The length may not be announced beforehand, so the cap is enforced on arrival. With a
        // cap of 16384 and 16000 bytes held, a chunk of 1000 aborts, while one of 384 still fits.
        if (impl->body.size() + n > impl->maxBytes) {
            impl->tooLarge = true;
            return 0;  // aborts the transfer
        }
        impl->body.append(data, n);
        return n;
    }
};

TextRequest::TextRequest(Request request) : impl_(std::make_unique<Impl>()) {
    globalInit();
    impl_->maxBytes = request.maxBytes;
    impl_->multi = curl_multi_init();
    impl_->easy = curl_easy_init();
    if (!impl_->multi || !impl_->easy) {
        response_.error = "could not start a web request";
        // Marking it done keeps poll() and waitForActivity() away from the null handles.
        done_ = true;
        return;
    }
    CURL* e = impl_->easy;
    const long ms = static_cast<long>(request.timeoutSeconds * 1000);
    // curl copies string options, so the request need not outlive the constructor.
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    // Keeps curl from using signals for timeouts, which matters in a program with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, impl_.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, impl_->errorBuffer);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "SixKitchens");
    // This machine is never reached through a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_multi_add_handle(impl_->multi, e);
}

TextRequest::~TextRequest() {
    if (!impl_) return;
    // The easy handle must leave the multi handle before either is cleaned up.
    if (impl_->multi && impl_->easy) curl_multi_remove_handle(impl_->multi, impl_->easy);
    if (impl_->easy) curl_easy_cleanup(impl_->easy);
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

bool TextRequest::poll() {
    if (done_) return true;
    int running = 0;
    if (curl_multi_perform(impl_->multi, &running) != CURLM_OK) {
        response_.error = "web request failed";
        done_ = true;
        return true;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == impl_->easy) finish(msg->data.result);
    return done_;
}

void TextRequest::waitForActivity(int ms) {
    if (done_) return;
    int n = 0;
    curl_multi_poll(impl_->multi, nullptr, 0, ms, &n);
}

// Status and content type are filled in for failures too, when curl has them. The size test comes
// before the general one because an abort by onData() would otherwise be reported as a mere write
// error.
void TextRequest::finish(int code) {
    done_ = true;
    CURL* e = impl_->easy;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &response_.status);
    if (char* type = nullptr; curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        response_.contentType = type;
    if (impl_->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response_.error = "answer larger than " + std::to_string(impl_->maxBytes) + " bytes";
        return;
    }
    if (code != CURLE_OK) {
        // The buffer holds the more detailed message but may be empty, so curl's general text
        // stands in.
        response_.error = impl_->errorBuffer[0] ? impl_->errorBuffer : curl_easy_strerror(static_cast<CURLcode>(code));
        return;
    }
    if (response_.status < 200 || response_.status >= 300) {
        response_.error = "HTTP status " + std::to_string(response_.status);
        return;
    }
    response_.body = std::move(impl_->body);
    response_.ok = true;
}

Response getBlocking(const Request& request) {
    TextRequest r(request);
    while (!r.poll()) r.waitForActivity(20);
    return r.response();
}

}  // namespace eng::http
