// The page's files served beside the API, with the content types a browser
// needs (the core's .wasm above all) and the gzipped twins the build packs.
#pragma once

#include <filesystem>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zemra {

// Mounts the folder at "/" with the site's content types.
void ServeSite(httplib::Server& server, const std::filesystem::path& site);
// The site's records.json says it is served without this server; served
// here, the page learns it may offer today's journey and the board.
bool AnswerRecordsServed(const httplib::Request& req, httplib::Response& res);
// Answers from NAME.gz, compressed as stored, when the browser takes gzip
// and the twin exists; false to let the plain file be served.
bool ServeGzipTwin(const std::filesystem::path& site, const httplib::Request& req, httplib::Response& res);

}  // namespace zemra
