#pragma once

#include "engine/base/Action.h"
#include "engine/base/Format.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/tools/CurretType.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

class Text;
class Texture;

/// Helpers that every game screen uses: toasts, the input blocker, the remote text table, times, picture
/// downloads and the point conversion between the board and the canvas. Main thread only.
class UITools {
public:
    /// Time in steps of 100 ns.
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    /// A local date and time.
    using DateTime = std::chrono::local_time<Ticks>;

    /// Called with true and the picture, or with false and nothing.
    using TextureDone = Action<bool, const std::shared_ptr<Texture>&>;

    /// The largest picture that a download accepts, in bytes.
    static constexpr size_t longestPicture = 4 * 1024 * 1024;

    /// Shows a toast, opening the toast host when it is closed.
    static void OpenUIFlapScreen(const std::string& content);

    /// Lets the open currency bar play its fly-in effect; nothing when the bar is closed. `position` is a screen
    /// point in pixels.
    static void OpenUIAnimation(std::optional<Vec2> position, CurretType curretType, Vec3 target);

    /// The local date and time of a text of whole seconds since 1970-01-01 00:00 UTC. A text that is not a whole
    /// number, or too large, is logged and read as 0.
    static DateTime ConvertUtcToDateTime(const std::string& seconds);

    /// The absolute difference of the two.
    static Ticks GetTwoTimeDuration(DateTime first, DateTime second);

    /// "hh:mm:ss" with hours, else "mm:ss"; seconds round half to even, and whole days are dropped.
    static std::string FormatTime(float seconds);

    /// Downloads the picture at an http or https address, or takes it from the cache. An empty address calls
    /// nothing; any other failure calls `completion(false, nullptr)`.
    static void RequireTexture(TextureDone completion, const std::string& url);

    /// True, after `completion(true, picture)`, when the cache holds the address.
    static bool JudgePicture(const std::string& url, const TextureDone& completion);

    /// The download routine: it sends none of the backend's headers and takes no reply above `longestPicture`.
    static Routine GetPicture(std::string url, TextureDone completion);

    /// The table's text for `id` formatted with the arguments ("{0}", "{1}"...), or "not found id:{0}" with the id.
    template <class... Arguments>
    static std::string GetTextLanguage(int id, const Arguments&... arguments) {
        const std::string* text = FindText(id);
        return text ? Format(*text, arguments...) : Format(notFound, id);
    }

    /// Sets the widget's text from the table, asking the backend for the table first while it is empty.
    static void GetTextLanguage(Text& widget, int id);

    /// The canvas point over a point of the board's world, through the main camera and the UI camera.
    static Vec2 WorldToScreenPoints(Vec3 world);

    /// Opens the input blocker, or closes it when it is open.
    static void SetMaskPanel(bool on);

    static constexpr std::string_view notFound = "not found id:{0}";

private:
    static const std::string* FindText(int id);
};
