// `roomsort window` on a virtual X server of its own: the loading screen, the menu, a mouse drag
// put into the window's event queue that places an item, and the window's pixels read back from
// the X server.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Milestones.h"
#include "app/PlayCommand.h"
#include "app/WindowCommand.h"
#include "app/autoplay/Screen.h"
#include "content/ContentNames.h"
#include "core/level/LevelRoomBase.h"
#include "desktop/WindowSession.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/ScopedEnv.h"
#include "engine/testing/TempDir.h"
#include "frameworks/zarim/HPlaceHolder.h"
#include "frameworks/zarim/HRoomItemBase.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeNet.h"

// Last: Xlib's macros (None, Bool, Status) would rename the engine's names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

// SDL connects to D-Bus when its video starts (for input methods), and libdbus keeps what it
// allocated until dbus_shutdown, which SDL never calls: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace game {
namespace {

void Offline() { platform::Services::Install<platform::testing::FakeHttp>(); }

// Debian's Xvfb on a display number it picks itself, gone with the object.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        const std::string fd = std::to_string(ready[1]);
        std::vector<std::string> words{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (spawned != 0) {
            pid_ = -1;
            close(ready[0]);
            return;
        }
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        while (poll(&wait, 1, 20000) > 0) {
            char c = 0;
            if (read(ready[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(ready[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() { Stop(); }
    /// Ends the server; its display name then reaches nobody.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":N", or empty when Xvfb is not installed or did not start.
    [[nodiscard]] const std::string& name() const { return name_; }
    /// Xvfb could be started (it is installed).
    [[nodiscard]] bool spawned() const { return pid_ >= 0; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// The window's pixels as the X server holds them, through a connection of the test's own.
class ServerPixels {
public:
    explicit ServerPixels(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
    ~ServerPixels() {
        if (display_) XCloseDisplay(display_);
    }
    ServerPixels(const ServerPixels&) = delete;
    ServerPixels& operator=(const ServerPixels&) = delete;

    /// Counts the pixels of the shown window of `width` x `height` that differ from `expected`
    /// (bottom row first, as the renderer draws); -1 when no such window is shown.
    int Mismatches(const engine::RgbaImage& expected, int width, int height) const {
        if (!display_) return -1;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return -1;
        Window shown = 0;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.width == width && attributes.height == height)
                shown = children[i];
        }
        if (children) XFree(children);
        if (!shown || expected.width() != width || expected.height() != height) return -1;
        XImage* image = XGetImage(display_, shown, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  AllPlanes, ZPixmap);
        if (!image) return -1;
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const engine::Color32 want = expected.Get(x, height - 1 - y);
                wrong += Channel(pixel, image->red_mask) != want.r || Channel(pixel, image->green_mask) != want.g ||
                         Channel(pixel, image->blue_mask) != want.b;
            }
        XDestroyImage(image);
        return wrong;
    }

private:
    static uint8_t Channel(unsigned long pixel, unsigned long mask) {
        if (!mask) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        return static_cast<uint8_t>((pixel & mask) >> shift);
    }

    Display* display_;
};

// Plays the part of a person at the window, a frame at a time: watches the screen, then drags the
// lamp of the sample room to its place with the mouse, then checks the pixels and closes.
class Player {
public:
    explicit Player(const ServerPixels& server) : server_(server) {}

    void Frame(desktop::WindowSession& session) {
        if (std::chrono::steady_clock::now() > deadline_) return Close("the run took too long");
        const desktop::Letterbox& box = session.letterbox();
        // The start's loading screen, before the menu (not the room's, after it), then the menu.
        // The loading screen covers the screen: a frame taken as it fades out, or before it drew,
        // would look like the menu.
        if (!menuChecked && !loadingChecked && LoadingScreenShown() && Matches(session)) {
            loadingChecked = true;
            loadingFrame_ = session.frame();
        }
        if (!menuChecked && menuUp_() && Matches(session)) {
            menuChecked = true;
            menuLikeLoading = ChangedPixels(loadingFrame_, session.frame()) < session.frame().pixels().size() / 2;
        }
        if (!pending_.empty()) {
            if (pending_.front()) SDL_PushEvent(&*pending_.front());
            pending_.pop_front();
            return;
        }
        auto* room = dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
        if (!lamp_) {
            if (!room || room->gameState().state != GameState::ReadyPlay || LoadingScreenShown()) return;
            for (const auto& item : room->Items())
                if (item && item->gameObject()->name() == "Lamp") lamp_ = item;
            if (!lamp_) return Close("the room has no lamp");
            const engine::Vector3 from = lamp_->transform()->position();
            const engine::Vector3 to = lamp_->placeHolders.at(0)->GetPosition();
            if (!autoplay::InView(from, 0.05f) || !autoplay::InView(to, 0.05f))
                return Close("the lamp or its place is out of view");
            // The lamp keeps its offset from the pointer, so the pointer aims that much off the place.
            const engine::Vector2 press = autoplay::ScreenOf(from);
            const engine::Vector3 grab = from - autoplay::WorldOf(press) + lamp_->offsetVector;
            QueueDrag(box, press, autoplay::ScreenOf(to - grab));
            return;
        }
        if (!lamp_->IsCorrect() || ++settleFrames_ < 60) return;
        placed = true;
        // The shown frame is what the renderer drew in this frame's render step; a fresh frame
        // drawn now is the same picture once nothing has changed since.
        engine::RgbaImage now(box.width, box.height);
        engine::RenderSystem::Current().Capture(now);
        if (now == session.frame() && Matches(session)) {
            placedChecked = true;
            return Close({});
        }
        if (++compareTries_ > 30) Close("the window never matched a fresh frame");
    }

    bool loadingChecked = false, menuChecked = false, menuLikeLoading = false, placed = false, placedChecked = false;
    std::string failure;

private:
    // Only a frame with a picture in it counts: a blank one would match a window drawn wrongly.
    bool Matches(desktop::WindowSession& session) const {
        const desktop::Letterbox& box = session.letterbox();
        const auto pixels = session.frame().pixels();
        const bool picture = std::any_of(pixels.begin(), pixels.end(), [&](engine::Color32 p) { return p != pixels[0]; });
        return picture && server_.Mismatches(session.frame(), box.width, box.height) == 0;
    }

    static size_t ChangedPixels(const engine::RgbaImage& a, const engine::RgbaImage& b) {
        if (a.width() != b.width() || a.height() != b.height()) return b.pixels().size();
        size_t changed = 0;
        for (size_t i = 0; i < a.pixels().size(); ++i) changed += a.pixels()[i] != b.pixels()[i];
        return changed;
    }

    void QueueDrag(const desktop::Letterbox& box, engine::Vector2 from, engine::Vector2 to) {
        auto button = [&](Uint32 type, engine::Vector2 at) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            box.ToWindow(at, e.button.x, e.button.y);
            pending_.push_back(e);
        };
        button(SDL_MOUSEBUTTONDOWN, from);
        constexpr int kSteps = 24;
        for (int i = 1; i <= kSteps; ++i) {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.state = SDL_BUTTON_LMASK;
            box.ToWindow(engine::Vector2::Lerp(from, to, static_cast<float>(i) / kSteps), e.motion.x, e.motion.y);
            pending_.push_back(e);
        }
        // Held still a moment, as a person does, so that the lamp catches up with the pointer.
        for (int i = 0; i < 30; ++i) pending_.emplace_back();
        button(SDL_MOUSEBUTTONUP, to);
    }

    void Close(const std::string& why) {
        if (closing_) return;
        closing_ = true;
        failure = why;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

    const ServerPixels& server_;
    MenuUp menuUp_;
    std::deque<std::optional<SDL_Event>> pending_;  // empty: a frame without an event
    engine::RgbaImage loadingFrame_;
    engine::Ref<HRoomItemBase> lamp_;
    int settleFrames_ = 0;
    int compareTries_ = 0;
    bool closing_ = false;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::minutes(2);
};

TEST(WindowUnderXvfb, TheMouseDragsAnItemToItsPlaceAndTheWindowShowsTheRenderersFrame) {
    const VirtualDisplay display;
    if (!display.spawned()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const engine::testing::ScopedEnv x11("DISPLAY", display.name().c_str());
    const engine::testing::ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    const engine::testing::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    // SDL draws the window's surface through its own X11 image rather than an OpenGL texture:
    // Mesa's drivers, loaded for that and unloaded at SDL_Quit, leave allocations the leak
    // checker reports. What the game hands SDL is the same either way.
    const engine::testing::ScopedEnv noGl("SDL_FRAMEBUFFER_ACCELERATION", "0");

    // A first run plays the tutorial, so the window comes up at the menu.
    engine::testing::TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    std::ostringstream ignored, playErr;
    PlayOptions play;
    play.dataFolder = data;
    play.levels = 0;
    ASSERT_EQ(RunPlay(play, ignored, playErr, Offline), 0) << playErr.str();

    const ServerPixels server(display.name());
    Player player(server);
    WindowOptions options;
    options.dataFolder = data;
    options.scene = content::kZarimTestScene;
    std::ostringstream out, err;
    const int code = RunWindow(options, out, err,
                               {.beforeFirstScene = Offline,
                                .everyFrame = [&player](desktop::WindowSession& s) { player.Frame(s); }});
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(player.failure, "") << out.str();
    const std::string lines = out.str();
    const size_t loading = lines.find("loading screen: shown at"), menu = lines.find("menu: up at");
    ASSERT_NE(loading, std::string::npos) << lines;
    ASSERT_NE(menu, std::string::npos) << lines;
    EXPECT_LT(loading, menu);
    EXPECT_NE(lines.find("data: ready, session 2\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(std::string("scene: ") + content::kZarimTestScene + " at"), std::string::npos) << lines;
    EXPECT_NE(lines.find("window: closed at"), std::string::npos) << lines;
    EXPECT_TRUE(player.loadingChecked);
    EXPECT_TRUE(player.menuChecked);
    EXPECT_FALSE(player.menuLikeLoading) << "the loading screen was not in the window's picture";
    EXPECT_TRUE(player.placed);
    EXPECT_TRUE(player.placedChecked);

    // Closing the window kept what the run counted: the next run is the third.
    std::ostringstream again, againErr;
    ASSERT_EQ(RunPlay(play, again, againErr, Offline), 0) << againErr.str();
    EXPECT_NE(again.str().find("data: ready, session 3\n"), std::string::npos) << again.str();
}

TEST(WindowUnderXvfb, ADisplayThatDoesNotAnswerIsOneLineAndExitCodeTwo) {
    VirtualDisplay display;
    if (!display.spawned()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    display.Stop();
    const engine::testing::ScopedEnv x11("DISPLAY", display.name().c_str());
    const engine::testing::ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    const engine::testing::ScopedEnv anyDriver("SDL_VIDEODRIVER", nullptr);
    engine::testing::TempDir dir;
    WindowOptions options;
    options.dataFolder = (dir.Path() / "data").string();
    std::ostringstream out, err;
    EXPECT_EQ(RunWindow(options, out, err), 2);
    EXPECT_EQ(out.str(), "");
    const std::string line = err.str();
    EXPECT_EQ(line.rfind("roomsort: cannot reach the display '" + display.name() + "'", 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    // The game did not start: no log, no save.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(options.dataFolder) / kLogFileName));
}

}  // namespace
}  // namespace game
