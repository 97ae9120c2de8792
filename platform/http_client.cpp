/*
 * Runs one blocking HTTP exchange on a libcurl handle of its own, and picks URLs and host names
 * apart. HttpSend sets the options, then curl_easy_perform calls Receive, Send and Progress on the
 * same thread, all working on one Exchange. A callback can only tell libcurl to abort, so it
 * leaves the reason in the Exchange, and HttpSend reads those flags before it trusts the result
 * code. A download goes to a partial file that gets its final name only after success.
 */
#include "platform/http_client.h"

#include <curl/curl.h>
#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>

namespace platform {
namespace {

// curl_global_init must be done before the first handle is made; call_once makes threads that
// arrive together wait for it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// What the callbacks of one exchange share.
struct Exchange {
    // The request, handle and response are borrowed, so they must outlive the transfer.
    const HttpRequest& request;
    CURL* curl;
    HttpResponse& response;
    std::ifstream upload;
    std::ofstream download;
    bool streaming = false;
    bool stoppedByReader = false;
    bool fileFailed = false;

    // By the time body data arrives libcurl knows the status, so Receive can ask here where a
    // piece belongs. Before any answer the status is 0, which is not a success.
    bool Successful() const {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        return status >= 200 && status < 300;
    }
};

// Returning fewer bytes than were offered makes libcurl abort the transfer. The body of an answer
// outside 2xx goes to response.body even when onData or responseFile is set, so a server's error
// text never lands in the stream or the file.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    const std::size_t length = size * count;
    const std::string_view piece(data, length);
    if (!exchange.Successful()) {
        exchange.response.body.append(piece);
    } else if (exchange.request.onData) {
        if (!exchange.request.onData(piece)) {
            exchange.stoppedByReader = true;
            return 0;
        }
    } else if (exchange.download.is_open()) {
        exchange.download.write(data, static_cast<std::streamsize>(length));
        if (!exchange.download) {
            exchange.fileFailed = true;
            return 0;
        }
    } else {
        exchange.response.body.append(piece);
    }
    return length;
}

std::size_t Send(char* buffer, std::size_t size, std::size_t count, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    exchange.upload.read(buffer, static_cast<std::streamsize>(size * count));
    // The last read usually comes up short and sets eofbit and failbit, which is normal. Only
    // badbit is a real read error; at the end gcount is 0, which tells libcurl that the upload is
    // complete.
    if (exchange.upload.bad()) {
        exchange.fileFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return static_cast<std::size_t>(exchange.upload.gcount());
}

// A non-zero result ends the transfer with CURLE_ABORTED_BY_CALLBACK, which FailureOf turns into
// Stopped. libcurl also calls this while no data moves, so a stop request is noticed on a silent
// connection.
int Progress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& exchange = *static_cast<Exchange*>(context);
    return exchange.request.stop.stop_requested() ? 1 : 0;
}

HttpResponse::Failure FailureOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return HttpResponse::Failure::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpResponse::Failure::Timeout;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpResponse::Failure::Stopped;
    default:
        return HttpResponse::Failure::Transfer;
    }
}

// The suffix keeps the partial in the target's own directory, so the rename does not cross file
// systems: "a.bin" is written as "a.bin.part".
std::filesystem::path PartialPath(const std::filesystem::path& file) {
    return file.string() + ".part";
}

} // namespace

HttpResponse HttpSend(const HttpRequest& request) {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        response.failure = HttpResponse::Failure::Transfer;
        response.error = "libcurl could not start an exchange";
        return response;
    }
    Exchange exchange{request, curl.get(), response, {}, {}, false, false, false};
    CURL* const handle = curl.get();
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // Keeps libcurl from using signals for timeouts, which would not suit calls from several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.connectTimeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    // Under 1 byte per second for the whole period counts as a stall and ends as a timeout.
    if (request.stallSeconds > 0) {
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallSeconds));
    }
    if (request.caFile) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile->c_str());
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    // libcurl calls no progress function unless this is switched off, and stop requests would go
    // unseen.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);

    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const std::string& header : request.headers) {
        // Appending returns the head of the list, so ownership passes out and back in. libcurl
        // does not copy the list; it must live until the transfer ends.
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    }
    // No "Expect: 100-continue" round trip before a body.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    if (request.bodyFile) {
        std::error_code error;
        const auto size = std::filesystem::file_size(*request.bodyFile, error);
        exchange.upload.open(*request.bodyFile, std::ios::binary);
        if (error || !exchange.upload) {
            response.failure = HttpResponse::Failure::File;
            response.error = "cannot read " + request.bodyFile->string();
            return response;
        }
        curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, Send);
        curl_easy_setopt(handle, CURLOPT_READDATA, &exchange);
    } else if (request.method != "GET" && request.method != "DELETE") {
        // libcurl reads the body in place, without a copy. The explicit size lets it contain zero
        // bytes, and an empty body is still sent as one of length 0.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    // UPLOAD implies PUT and POSTFIELDS implies POST; this puts the caller's method in the request
    // line instead.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.responseFile) {
        // Opened before the transfer, so an unwritable path fails without contacting the server.
        exchange.download.open(PartialPath(*request.responseFile), std::ios::binary | std::ios::trunc);
        if (!exchange.download) {
            response.failure = HttpResponse::Failure::File;
            response.error = "cannot write " + request.responseFile->string();
            return response;
        }
    }

    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Checked first because an abort by Receive or Send also gives an error code, which would hide
    // the file as the cause. A stop by the reader is no failure: Answered() stays true.
    if (exchange.fileFailed) {
        response.failure = HttpResponse::Failure::File;
        response.error = "a local file failed mid-way";
    } else if (code != CURLE_OK && !exchange.stoppedByReader) {
        response.failure = FailureOf(code);
        response.error = *errorText != '\0' ? errorText : curl_easy_strerror(code);
    }
    if (request.responseFile) {
        // Closing writes out what is still buffered before the rename. After a 404, say, the
        // partial is removed and an existing target stays as it was.
        exchange.download.close();
        std::error_code error;
        if (response.Answered() && exchange.Successful() && exchange.download) {
            std::filesystem::rename(PartialPath(*request.responseFile), *request.responseFile, error);
        } else {
            std::filesystem::remove(PartialPath(*request.responseFile), error);
        }
        if (error) {
            response.failure = HttpResponse::Failure::File;
            response.error = "cannot write " + request.responseFile->string();
        }
    }
    return response;
}

std::optional<UrlParts> ParseUrl(std::string_view url) {
    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    // With no flags set, libcurl refuses text without a scheme, such as "example.com/a".
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(handle.get(), which, &text, flags) != CURLUE_OK) {
            return std::nullopt;
        }
        std::string value(text);
        curl_free(text);
        return value;
    };
    const auto scheme = part(CURLUPART_SCHEME, 0);
    const auto host = part(CURLUPART_HOST, 0);
    const auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) {
        return std::nullopt;
    }
    return UrlParts{*scheme, *host, std::stoi(*port)};
}

bool IsLoopbackHost(std::string_view host) {
    // ParseUrl keeps the brackets around an IPv6 host, so both spellings are accepted.
    if (host == "localhost" || host == "::1" || host == "[::1]") {
        return true;
    }
    // 127.0.0.0/8 in dotted decimal: four parts of digits, the first 127.
    if (!host.starts_with("127.")) {
        return false;
    }
    int parts = 0;
    std::size_t digits = 0;
    for (const char c : host) {
        if (c == '.') {
            parts += digits > 0 ? 1 : 100;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    return digits > 0 && parts == 3;
}

} // namespace platform
