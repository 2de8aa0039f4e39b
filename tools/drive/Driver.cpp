/*
 * Turns text commands into input, frames and queries on the running game. The constructor fills a
 * table of handlers; Execute splits a line, looks up its first word, checks the number of
 * arguments and runs the handler, whose exceptions become error answers. Game time moves only in
 * the handlers that run the engine: wait, tap and drag. Positions in commands and answers count
 * from the top, those of the input and event systems from the bottom, so they pass through a flip
 * on the way.
 */
#include "tools/drive/Driver.h"

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Display.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/ui/GameUIManager.h"
#include "tools/drive/ObjectRect.h"

#include <cmath>

namespace {

// Carries the reason for a refused command out of a handler to Execute, which puts it in the
// answer.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refuses negative numbers and anything above 24 * 3600 = 86400 seconds; 0 and 86400 themselves
// pass.
double Seconds(std::string_view word) {
    const std::optional<double> seconds = ParseDouble(word);
    if (!seconds || *seconds < 0 || *seconds > 24 * 3600)
        throw DriverError(Format("expected seconds, not \"{0}\"", word));
    return *seconds;
}

float Pixel(std::string_view word) {
    const std::optional<float> pixel = ParseFloat(word);
    if (!pixel)
        throw DriverError(Format("expected a pixel position, not \"{0}\"", word));
    return *pixel;
}

// Inserts at the front, so that "ok" leads the answer whatever members a handler gives.
Json Answer(Json::Object members = {}) {
    members.insert(members.begin(), {"ok", true});
    return members;
}

// Lists the object before its children, depth first. An inactive object ends the walk there, so
// its whole subtree is left out.
void DumpObject(const SceneObject& object, Json::Array& objects) {
    if (!object.ActiveInHierarchy())
        return;
    Json::Object entry{{"path", object.Path()}};
    // An object without a place on the screen is still listed, but with neither "rect" nor
    // "tappable".
    if (const std::optional<Rect> rect = ScreenRectOf(object)) {
        const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
        entry.push_back({"rect", Json::Array{whole(rect->x), whole(rect->y), whole(rect->width), whole(rect->height)}});
        const Vec2 centre = rect->Center();
        // The rectangle counts from the top and the event system from the bottom: on a display
        // 1000 high, a centre at y 100 is tested at y 900.
        const Vec2 display{centre.x, static_cast<float>(Display::Get().Height()) - centre.y};
        entry.push_back({"tappable", EventSystem::Get().WouldTapReach(object, display)});
    }
    if (const Text* text = object.FindComponent<Text>(); text && text->IsEnabled())
        entry.push_back({"text", text->text});
    // An enabled image with a sprite wins; the sprite renderer is looked at only when there is
    // none.
    if (const Image* image = object.FindComponent<Image>(); image && image->IsEnabled() && image->sprite)
        entry.push_back({"sprite", image->sprite->name});
    else if (const SpriteRenderer* sprite = object.FindComponent<SpriteRenderer>(); sprite && sprite->sprite)
        entry.push_back({"sprite", sprite->sprite->name});
    objects.push_back(std::move(entry));
    for (const auto& child : object.Children())
        DumpObject(*child, objects);
}

} // namespace

// The two numbers given with each command are the fewest and the most words allowed after its
// name. The handlers hold `this`, so they act on the driver built here, which must outlive the
// table.
Driver::Driver(GameProcess& game) : game(game) {
    Add("wait", "wait SECONDS", 1, 1, [this](const Words& words) {
        // The constructor's parameter hides the member of the same name, and only `this` is
        // captured, hence `this->game`.
        this->game.GetEngine().RunFor(Seconds(words[0]));
        return Answer();
    });
    Add("tap", "tap X Y | tap NAME", 1, 2, [this](const Words& words) { return Tap(words); });
    Add("drag", "drag X1 Y1 X2 Y2", 4, 4, [this](const Words& words) { return Drag(words); });
    Add("dump", "dump", 0, 0, [this](const Words&) { return Dump(); });
    Add("open", "open SCREEN", 1, 1, [this](const Words& words) { return Open(words[0]); });
    Add("pause", "pause", 0, 0, [this](const Words&) {
        this->game.GetEngine().SetPaused(true);
        return Answer();
    });
    Add("resume", "resume", 0, 0, [this](const Words&) {
        this->game.GetEngine().SetPaused(false);
        return Answer();
    });
    Add("offline", "offline", 0, 0, [](const Words&) {
        Reachability::Get().Force(NetworkReach::None);
        return Answer();
    });
    Add("online", "online", 0, 0, [](const Words&) {
        Reachability::Get().Force(std::nullopt);
        return Answer();
    });
    Add("shot", "shot FILE.png", 1, 1, [](const Words& words) {
        Renderer::Get().SavePng(std::string(words[0]));
        return Answer();
    });
    Add("stats", "stats", 0, 0, [this](const Words&) { return Stats(); });
    Add("quit", "quit", 0, 0, [this](const Words&) {
        isDone = true;
        return Answer();
    });
}

std::string Driver::Execute(std::string_view line) {
    // The words are views into the caller's line: a handler may use them during the call but must
    // copy what it keeps.
    Words words;
    for (const std::string_view word : Split(Trim(line), ' '))
        if (!word.empty())
            words.push_back(word);
    if (words.empty())
        return Json(Json::Object{{"ok", false}, {"error", "empty command"}}).ToString();

    const auto command = commands.find(words.front());
    try {
        // Thrown inside the try, so that an unknown command is answered in the same way as a
        // handler's failure.
        if (command == commands.end())
            throw DriverError(Format("unknown command \"{0}\"", words.front()));
        // From here on the words are the arguments alone: "drag 0 0 300 0" leaves four, and
        // words[0] is the first of them.
        words.erase(words.begin());
        const Entry& entry = command->second;
        // Handlers index their words without a check of their own and rely on this one.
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

// Two words are a position, which is tapped whatever lies there. One word is an object's name,
// which is tapped at its centre, and only if the tap would reach it; a refusal comes before any
// press, so the game has not moved.
Json Driver::Tap(const Words& words) {
    Vec2 pixel{0};
    if (words.size() == 2) {
        pixel = {Pixel(words[0]), Pixel(words[1])};
    } else {
        const Ref<SceneObject> object = Scene::Get().Root().FindDescendant(words[0]);
        if (!object || !object->ActiveInHierarchy())
            throw DriverError(Format("no active object \"{0}\"", words[0]));
        const std::optional<Rect> rect = ScreenRectOf(*object);
        if (!rect)
            throw DriverError(Format("\"{0}\" has no place on the screen", object->Path()));
        pixel = rect->Center();
        if (!EventSystem::Get().WouldTapReach(*object, ToDisplay(pixel))) {
            // Names what would take the tap instead, so that the error tells what covers the
            // object.
            const Ref<SceneObject> taker = EventSystem::Get().TapTarget(ToDisplay(pixel));
            throw DriverError(Format("a tap on \"{0}\" would reach {1}", object->Path(),
                                     taker ? "\"" + taker->Path() + "\"" : std::string("nothing")));
        }
    }
    // Looked up before the gesture, because the frames it runs can change what lies under the
    // point. The answer holds an empty target when nothing would take the tap.
    const Ref<SceneObject> target = EventSystem::Get().TapTarget(ToDisplay(pixel));
    // Two equal points make a press in one frame and a release in the next, with no move between.
    Gesture({pixel, pixel});
    return Answer({{"target", target ? target->Path() : ""}});
}

Json Driver::Drag(const Words& words) {
    const Vec2 from{Pixel(words[0]), Pixel(words[1])};
    const Vec2 to{Pixel(words[2]), Pixel(words[3])};
    constexpr int frames = 30;
    std::vector<Vec2> points;
    // Both ends are included, so 30 steps give 31 points: a drag from x 0 to x 300 moves 10 pixels
    // a frame and takes 31 frames in all.
    for (int frame = 0; frame <= frames; ++frame)
        points.push_back(Lerp(from, to, static_cast<float>(frame) / frames));
    Gesture(points);
    return Answer();
}

// Runs one frame after each change of the pointer, so that the game sees the press, each move and
// the release separately. The list must not be empty, as its first and last points are read
// unchecked.
void Driver::Gesture(const std::vector<Vec2>& points) {
    Engine& engine = game.GetEngine();
    Input& input = Input::Get();
    input.PressPointer(ToDisplay(points.front()));
    engine.RunFrame();
    // Leaves the last point to the release. Written as index + 1 because size() - 1 would wrap
    // round for an empty list.
    for (size_t index = 1; index + 1 < points.size(); ++index) {
        input.MovePointer(ToDisplay(points[index]));
        engine.RunFrame();
    }
    input.ReleasePointer(ToDisplay(points.back()));
    engine.RunFrame();
}

Json Driver::Dump() const {
    Json::Array objects;
    // Starts below the root, so the root itself is not listed.
    for (const auto& child : Scene::Get().Root().Children())
        DumpObject(*child, objects);
    return Answer({{"objects", std::move(objects)}});
}

Json Driver::Open(std::string_view screen) {
    if (!ScreenRegistry::Find(screen))
        throw DriverError(Format("there is no screen class \"{0}\"", screen));
    // Opening is judged by the log: any error logged during the call, for whatever reason, makes
    // the command fail.
    const int errors = Log::ErrorCount();
    GameUIManager::Instance().OpenCSUI(std::string(screen));
    if (Log::ErrorCount() > errors)
        throw DriverError(Format("\"{0}\" did not open; the log says why", screen));
    return Answer();
}

Vec2 Driver::ToDisplay(Vec2 pixel) {
    return {pixel.x, static_cast<float>(Display::Get().Height()) - pixel.y};
}
