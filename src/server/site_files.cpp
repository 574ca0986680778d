// Static files from --site: the mount point serves them plain; a twin
// NAME.gz is preferred where the browser accepts gzip.
#include "server/site_files.h"

#include <httplib.h>

#include <array>
#include <fstream>
#include <iterator>
#include <utility>

namespace zemra {
namespace {

// Each extension, without its dot, mapped to the type sent. Both the mount point and the gzip
// twins use this table, so a plain file and its twin get the same type. The array's size must
// equal the number of entries.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kContentTypes{{
    {"html", "text/html; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"json", "application/json"},
    {"webmanifest", "application/manifest+json"},
    {"wasm", "application/wasm"},
    {"png", "image/png"},
    {"svg", "image/svg+xml"},
    {"ico", "image/x-icon"},
    {"wav", "audio/wav"},
    {"txt", "text/plain; charset=utf-8"},
    {"zrec", "text/plain; charset=utf-8"},
    {"dat", "application/octet-stream"},
}};

// Compares the text after the dot with each name, exactly and case-sensitively. For example,
// app.wasm gives ".wasm", then "wasm", then application/wasm. No extension, or an unlisted one,
// gives application/octet-stream.
std::string_view ContentTypeOf(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  for (const auto& [name, type] : kContentTypes) {
    if (!ext.empty() && ext.substr(1) == name) return type;
  }
  return "application/octet-stream";
}

// A path of the site's own: no step up, no hidden file, no backslash.
bool PlainSitePath(std::string_view path) {
  // A relative path, any backslash and any NUL byte are refused.
  if (!path.starts_with('/') || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return false;
  }
  // Any segment starting with a dot is refused. That covers "/.." steps up and hidden names such
  // as "/.git".
  return path.find("/.") == std::string_view::npos;
}

}  // namespace

// The mappings are set before the mount so the plain files are served with the table's types.
void ServeSite(httplib::Server& server, const std::filesystem::path& site) {
  for (const auto& [name, type] : kContentTypes) {
    server.set_file_extension_and_mimetype_mapping(std::string(name), std::string(type));
  }
  server.set_mount_point("/", site.string());
}

bool AnswerRecordsServed(const httplib::Request& req, httplib::Response& res) {
  // Only GET or HEAD of exactly /records.json is answered. no-cache makes the browser check again
  // rather than reuse a copy from a server without the API.
  if ((req.method != "GET" && req.method != "HEAD") || req.path != "/records.json") return false;
  res.set_header("Cache-Control", "no-cache");
  res.set_content(R"({"daily": true})" "\n", "application/json");
  return true;
}

bool ServeGzipTwin(const std::filesystem::path& site, const httplib::Request& req, httplib::Response& res) {
  // API paths and any path PlainSitePath refuses fall through to the other handlers.
  if ((req.method != "GET" && req.method != "HEAD") || req.path.starts_with("/api/") || !PlainSitePath(req.path)) return false;
  // Any Accept-Encoding that contains "gzip" is taken as accepting it.
  if (req.get_header_value("Accept-Encoding").find("gzip") == std::string::npos) return false;
  // relative_path drops the leading slash, so the request joins under site instead of replacing
  // it. A trailing slash asks for index.html: "/game/" gives site/game/index.html and its twin
  // site/game/index.html.gz.
  std::filesystem::path plain = site / std::filesystem::path(req.path).relative_path();
  if (req.path.ends_with('/')) plain /= "index.html";
  std::filesystem::path twin = plain;
  twin += ".gz";
  std::error_code error;
  // A missing twin, or a folder by that name, returns false so the mount point serves the plain
  // file.
  if (!std::filesystem::is_regular_file(twin, error)) return false;
  std::ifstream in(twin, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A read error other than reaching the end also falls back to the plain file.
  if (!in.good() && !in.eof()) return false;
  res.set_header("Content-Encoding", "gzip");
  res.set_header("Vary", "Accept-Encoding");
  // The type comes from the plain name, not the .gz one, so a .js twin is still sent as
  // JavaScript. Vary keeps caches from giving the gzip bytes to a client that did not ask for
  // them.
  res.set_content(std::move(bytes), std::string(ContentTypeOf(plain)).c_str());
  return true;
}

}  // namespace zemra
