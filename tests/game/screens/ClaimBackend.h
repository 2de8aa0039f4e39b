#pragma once

#include "engine/net/HttpsClient.h"
#include "framework/core/NetTools.h"
#include "framework/core/Settings.h"
#include "tests/engine/net/TestCertificates.h"
#include "tests/engine/net/TestHttpsServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

/// A backend on loopback for the claims of a screen: each claim path answers with the reply that the test sets,
/// every other request is refused with 404. It notes each request as "METHOD path" and each body. Built before
/// the engine and torn down after it; `Connect` points the game at it once the engine exists.
struct ClaimBackend {
    TestCertificates certificates;
    TestHttpsServer server{certificates.Certificate("local"), certificates.Key("local")};

    explicit ClaimBackend(std::map<std::string, std::string> answers) : replies(std::move(answers)) {
        const auto answer = [this](const httplib::Request& request, httplib::Response& out) {
            const std::lock_guard lock(mutex);
            requests.push_back(request.method + " " + request.path);
            const auto found = replies.find(request.path);
            if (found == replies.end()) {
                out.status = 404;
                return;
            }
            bodies.push_back(request.body);
            out.set_content(found->second, "application/json");
        };
        server.routes.Get(".*", answer);
        server.routes.Post(".*", answer);
        server.Start();
    }

    void Connect() {
        HttpsClient::Get().TrustAuthorities(certificates.Authority());
        Settings::Instance().backend.production_host = server.Url("").substr(NetTools::HTTP.size());
        Settings::Instance().backend.token_key = "0123456789abcdef";
    }

    void Answer(const std::string& path, std::string reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }

    std::vector<std::string> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

    std::vector<std::string> Bodies() {
        const std::lock_guard lock(mutex);
        return bodies;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::vector<std::string> requests;
    std::vector<std::string> bodies;
};
