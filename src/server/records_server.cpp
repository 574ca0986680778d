// The HTTP server's setup: limits first (the rate, then the body), the API,
// the site, and a stop on SIGINT or SIGTERM.
#include "server/records_server.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <chrono>
#include <future>
#include <thread>

#include "server/api_routes.h"
#include "server/rate_limit.h"
#include "server/site_files.h"

namespace zemra {
namespace {

constexpr std::size_t kWorkers = 64;

// The reason a refusal httplib makes on its own gives, as JSON.
std::string ReasonOf(int status) {
  switch (status) {
    case 400: return "the request cannot be read";
    case 404: return "nothing is here";
    case 405: return "that method is not taken here";
    case 413: return "the body is larger than a journey's recordings can be";
    case 414: return "the address is too long";
    case 416: return "that range is not in the file";
    default: return "the request was refused (HTTP " + std::to_string(status) + ")";
  }
}

}  // namespace

std::optional<std::pair<std::string, int>> ParseListenAddress(const std::string& text) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  std::string host = text.substr(0, colon);
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    host = host.substr(1, host.size() - 2);
  }
  const std::string port_text = text.substr(colon + 1);
  int port = -1;
  const auto [end, error] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  if (port_text.empty() || error != std::errc{} || end != port_text.data() + port_text.size() || port < 0 || port > 65535) {
    return std::nullopt;
  }
  return std::pair{host, port};
}

int RunRecordsServer(const ServerSettings& settings, RecordStore& store, const JourneyVerifier& verifier,
                     std::ostream& announce, std::ostream& log) {
  // The signals wait for one thread of their own, blocked in every other,
  // including httplib's workers, which inherit this mask.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  httplib::Server server;
  server.set_payload_max_length(settings.max_body_bytes);
  // httplib writes the head and the body apart: without this, Nagle's wait
  // meets the client's delayed acknowledgement and an answer takes 40 ms.
  server.set_tcp_nodelay(true);
  // A kept-alive connection holds its worker while it idles: enough workers
  // that idle browsers and journeys waiting for the replay leave room for the
  // boards, and a short idle wait. httplib takes the pool's ownership.
  server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
  server.set_keep_alive_timeout(2);
  RateLimit rate(settings.requests_per_second, settings.requests_per_second * 2);
  server.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response& res) {
    // Only the API is limited: a page's first load fetches dozens of files at once.
    if (req.path.starts_with("/api/") && !rate.Allow(req.remote_addr)) {
      res.status = 429;
      res.set_header("Retry-After", "1");
      res.set_content(ErrorBody("too many requests from this address; wait a moment"), "application/json");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (settings.site && AnswerRecordsServed(req, res)) return httplib::Server::HandlerResponse::Handled;
    if (settings.site && ServeGzipTwin(*settings.site, req, res)) return httplib::Server::HandlerResponse::Handled;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  AddApiRoutes(server, store, verifier, log);
  if (settings.site) ServeSite(server, *settings.site);
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) res.set_content(ErrorBody(ReasonOf(res.status)), "application/json");
  });
  server.set_exception_handler([&log](const httplib::Request& req, httplib::Response& res, std::exception_ptr thrown) {
    std::string what = "unknown";
    try {
      std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
      what = error.what();
    } catch (...) {
    }
    log << "zemra6-server: " << req.method << " " << req.path << ": " << what << std::endl;
    res.status = 500;
    res.set_content(ErrorBody("the server failed; the request was not kept"), "application/json");
  });

  int port = settings.port;
  if (port == 0) {
    port = server.bind_to_any_port(settings.host);
  } else if (!server.bind_to_port(settings.host, port)) {
    port = -1;
  }
  if (port < 0) {
    log << "zemra6-server: cannot listen on " << settings.host << ":" << settings.port << std::endl;
    return 1;
  }
  announce << "listening on " << settings.host << ":" << port << std::endl;

  std::promise<void> listened;
  std::future<void> listen_ended = listened.get_future();
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stop_signals, &signal);
    // httplib ignores a stop that comes before its loop has started, and a
    // signal can come as soon as the port is announced: stop again until the
    // loop has ended.
    do {
      server.stop();
    } while (listen_ended.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready);
  });
  const bool served = server.listen_after_bind();
  listened.set_value();
  // Wakes the stopper when the server ended on its own.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return served ? 0 : 1;
}

}  // namespace zemra
