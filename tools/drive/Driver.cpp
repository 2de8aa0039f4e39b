#include "tools/drive/Driver.h"

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenRunner.h"

namespace {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double Seconds(std::string_view word) {
    const std::optional<double> seconds = ParseDouble(word);
    if (!seconds || *seconds < 0 || *seconds > 24 * 3600)
        throw DriverError(Format("expected seconds, not \"{0}\"", word));
    return *seconds;
}

Json Answer(Json::Object members = {}) {
    members.insert(members.begin(), {"ok", true});
    return members;
}

} // namespace

Driver::Driver(GameProcess& game) : game(game) {
    Add("wait", "wait SECONDS", 1, 1, [this](const Words& words) {
        this->game.GetEngine().RunFor(Seconds(words[0]));
        return Answer();
    });
    Add("pause", "pause", 0, 0, [this](const Words&) {
        this->game.GetEngine().SetPaused(true);
        return Answer();
    });
    Add("resume", "resume", 0, 0, [this](const Words&) {
        this->game.GetEngine().SetPaused(false);
        return Answer();
    });
    Add("stats", "stats", 0, 0, [this](const Words&) { return Stats(); });
    Add("shot", "shot FILE.png", 1, 1, [](const Words& words) {
        Renderer::Get().SavePng(std::string(words[0]));
        return Answer();
    });
    Add("quit", "quit", 0, 0, [this](const Words&) {
        isDone = true;
        return Answer();
    });
}

std::string Driver::Execute(std::string_view line) {
    Words words;
    for (const std::string_view word : Split(Trim(line), ' '))
        if (!word.empty())
            words.push_back(word);
    if (words.empty())
        return Json(Json::Object{{"ok", false}, {"error", "empty command"}}).ToString();

    const auto command = commands.find(words.front());
    try {
        if (command == commands.end())
            throw DriverError(Format("unknown command \"{0}\"", words.front()));
        words.erase(words.begin());
        const Entry& entry = command->second;
        if (words.size() < entry.minimumWords || words.size() > entry.maximumWords)
            throw DriverError(Format("usage: {0}", entry.usage));
        return entry.run(words).ToString();
    } catch (const std::exception& error) {
        return Json(Json::Object{{"ok", false}, {"error", error.what()}}).ToString();
    }
}

void Driver::Add(std::string name, std::string usage, size_t minimumWords, size_t maximumWords, Command command) {
    commands.emplace(std::move(name), Entry{std::move(usage), minimumWords, maximumWords, std::move(command)});
}

Json Driver::Stats() const {
    return Answer({{"frames", Time::Get().FrameCount()},
                   {"objects", Scene::Get().ObjectCount()},
                   {"routines", RoutineRunner::Get().Count()},
                   {"tweens", TweenRunner::Get().Count()},
                   {"listeners", ListenerCount::Total()},
                   {"draw_calls", Renderer::Get().DrawCalls()},
                   {"errors", Log::ErrorCount()}});
}
