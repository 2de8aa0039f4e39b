#include "tests/journeys/JourneyFixture.h"

#include "engine/scene/Scene.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>
#include <fstream>

JourneyTest::JourneyTest() = default;

JourneyTest::~JourneyTest() {
    driver.reset();
    game.reset();
}

void JourneyTest::Launch(std::string sceneName, std::string settings) {
    scene = std::move(sceneName);
    settingsText = std::move(settings);
    Relaunch();
}

void JourneyTest::Relaunch() {
    driver.reset();
    game.reset();
    StartOptions options;
    options.scene = scene;
    options.dataFolder = DataFolder();
    options.isWindowed = false;
    options.seed = 7;
    options.now = steppedFrom;
    if (!settingsText.empty()) {
        const std::string path = folder.Path() + "/settings.json";
        std::ofstream(path) << settingsText;
        options.settingsFile = path;
    }
    game = std::make_unique<GameProcess>(options);
    driver = std::make_unique<Driver>(*game);
}

Json JourneyTest::Run(const std::string& command) {
    const Json answer = Json::Parse(driver->Execute(command));
    EXPECT_TRUE(answer.Find("ok")->AsBool()) << command << ": " << answer.ToString();
    return answer;
}

void JourneyTest::TapAt(float x, float y) {
    Run("tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)));
}

std::vector<Tile> JourneyTest::Tiles() {
    return TilesUnder("CubeClearControl/obj_Cube/", {"/obj_Cube"});
}

std::vector<Tile> JourneyTest::TilesUnder(const std::string& inside, const std::vector<std::string>& ends) {
    std::vector<Tile> tiles;
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const std::string& path = object.Find("path")->AsString();
        const Json* sprite = object.Find("sprite");
        const Json* rect = object.Find("rect");
        const bool matches = path.find(inside) != std::string::npos &&
                             std::ranges::any_of(ends, [&path](const std::string& end) { return path.ends_with(end); });
        if (!sprite || !rect || !matches)
            continue;
        const Json::Array& r = rect->AsArray();
        tiles.push_back({static_cast<float>(r[0].AsDouble() + r[2].AsDouble() / 2),
                         static_cast<float>(r[1].AsDouble() + r[3].AsDouble() / 2), static_cast<float>(r[2].AsDouble()),
                         sprite->AsString()});
    }
    return tiles;
}

std::optional<Tile> JourneyTest::TileOfAGroup(const std::vector<Tile>& tiles) {
    for (const Tile& tile : tiles)
        for (const Tile& other : tiles) {
            const float dx = std::fabs(tile.x - other.x), dy = std::fabs(tile.y - other.y);
            const float cell = tile.size * 1.4f;
            const bool beside =
                (dx < tile.size * 0.3f && dy > 0 && dy < cell) || (dy < tile.size * 0.3f && dx > 0 && dx < cell);
            if (beside && tile.sprite == other.sprite)
                return tile;
        }
    return std::nullopt;
}

bool JourneyTest::CanTap(const std::string& name) {
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const Json* tappable = object.Find("tappable");
        if (object.Find("path")->AsString().ends_with("/" + name) && tappable && tappable->AsBool())
            return true;
    }
    return false;
}

std::optional<Json> JourneyTest::Find(const std::string& name) {
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const std::string& path = object.Find("path")->AsString();
        if (path == name || path.ends_with("/" + name))
            return object;
    }
    return std::nullopt;
}

std::optional<std::string> JourneyTest::TextOf(const std::string& name) {
    const std::optional<Json> object = Find(name);
    const Json* text = object ? object->Find("text") : nullptr;
    return text ? std::optional<std::string>(text->AsString()) : std::nullopt;
}

std::optional<std::pair<float, float>> JourneyTest::CentreOf(const std::string& name) {
    const std::optional<Json> object = Find(name);
    const Json* rect = object ? object->Find("rect") : nullptr;
    if (!rect)
        return std::nullopt;
    const Json::Array& r = rect->AsArray();
    return std::pair{static_cast<float>(r[0].AsDouble() + r[2].AsDouble() / 2),
                     static_cast<float>(r[1].AsDouble() + r[3].AsDouble() / 2)};
}

bool JourneyTest::TapCentreOf(const std::string& name) {
    const std::optional<std::pair<float, float>> centre = CentreOf(name);
    if (centre)
        TapAt(centre->first, centre->second);
    return centre.has_value();
}

int JourneyTest::Listeners() {
    int texts = 0;
    for (const Ref<Text>& text : Scene::Get().FindAll<Text>())
        texts += text->IsActiveAndEnabled();
    return Run("stats").Find("listeners")->AsInt() - texts;
}

std::vector<Tile> JourneyTest::WaitForBoard(int seconds) {
    for (int waited = 0; waited < seconds; ++waited) {
        std::vector<Tile> tiles = Tiles();
        if (tiles.size() == 64)
            return tiles;
        if (CanTap("btn_SandboxConfirm"))
            Run("tap btn_SandboxConfirm");
        Run("wait 1");
    }
    return Tiles();
}

int JourneyTest::ClearBoard() {
    int taps = 0;
    for (std::optional<Tile> tile = TileOfAGroup(Tiles()); tile && taps < 64; tile = TileOfAGroup(Tiles())) {
        TapAt(tile->x, tile->y);
        Run("wait 2.5");
        ++taps;
    }
    // The level ends a second after its last clear, and the tiles left flash away.
    for (int waited = 0; waited < 20 && !Tiles().empty(); ++waited)
        Run("wait 0.5");
    return taps;
}
